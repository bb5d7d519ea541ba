#include "foundation/startup/TitleBG.h"

#include "engine/anim/SkeletonView.h"
#include "foundation/Util.Ranges.h"
#include "foundation/Util.Screen.h"
#include "foundation/Util.Tweens.h"

REGISTER_COMPONENT(TitleBG);

namespace {

// How far each figure reaches in from its outer lower corner, and the least room left between the two, in units.
constexpr float kFigureReach = 4, kFiguresApart = 0.4f;

void SlideIn(Ref<SceneNode> figure, Vec3 offset, float seconds, const KeyCurve& ease) {
  Util::PlayTweenPosition(figure, figure->LocalPosition() + offset, figure->LocalPosition(), seconds).With(ease);
}

}  // namespace

void TitleBG::Describe(Schema<TitleBG>& schema) {
  FIELDS(Anim, Pan, Walker, Move_Pan, Move_Walker, DefPos_P, DefPos_W);
}

void TitleBG::Init() {
  if (std::exchange(IsInit, true) || DefPos_P != Vec3() || DefPos_W != Vec3()) return;
  DefPos_P = Pan->Position();
  DefPos_W = Walker->Position();
}

void TitleBG::Play(bool first) {
  Init();
  FitBackdrop();
  PlaceFigures();
  if (first) {
    SlideIn(Pan, {-2, -0.5f, 0}, 0.5f, Move_Pan);
    SlideIn(Walker, {2, -1, 0}, 0.65f, Move_Walker);
  }
}

void TitleBG::PlaceFigures() {
  // A narrow screen shows less to the sides, so the figures move inwards.
  const Vec2 screen = PlacedFor = Util::GetScreenPixel();
  const float shownWidth = screen.x * Util::DesignSize.y / screen.y;
  const Vec3 inwards{Util::ConvertWP(std::max(0.0f, Util::DesignSize.x - shownWidth) / 2), 0, 0};
  Pan->SetPosition(PlacedAt_P = DefPos_P + inwards);
  Walker->SetPosition(PlacedAt_W = DefPos_W - inwards);
  // Where that leaves too little room between them, as on a screen taller than wide, both are drawn smaller about
  // their outer corners, rather than one over the other.
  const float room =
      std::min(std::abs(Pan->LocalPosition().x), std::abs(Walker->LocalPosition().x)) - kFiguresApart / 2;
  const float scale = std::clamp(room / kFigureReach, 0.0f, 1.0f);
  Pan->SetLocalScale(Vec3(scale));
  Walker->SetLocalScale(Vec3(scale));
}

void TitleBG::FitBackdrop() {
  Anim->GetNode().SetLocalScale(Vec3(static_cast<float>(Util::GetScreenPixel().x) / Util::DesignSize.x));
}

void TitleBG::EachFrame() {
  FitBackdrop();  // The window may have been resized.
  // So are the figures that stand in their places, to those of the new screen; while they slide in, or where they have
  // been sent out of view, they are left alone.
  const auto standsAt = [](const Ref<SceneNode>& figure, Vec3 place) {
    return glm::distance(figure->Position(), place) < 1e-3f;
  };
  if (IsInit && Util::GetScreenPixel() != PlacedFor && standsAt(Pan, PlacedAt_P) && standsAt(Walker, PlacedAt_W)) {
    PlaceFigures();
  }
  if (Clock::Scale() == 0) Anim->Advance(Clock::RealDelta() * Anim->TimeScale);
}
