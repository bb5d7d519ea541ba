#include "ui/GateNameDialog.h"

#include "data/maps/ZoneInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/render/Screen.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "ui/FieldPlates.h"
#include "ui/HudCover.h"
#include "ui/UIPopupProgress.h"
#include "world/Gate.h"

REGISTER_COMPONENT(GateNameDialog);

namespace {

// How far in from the mark the plate stands, in world units: clear of the leader who arrives on the mark, whose own
// name stands over the head, so more over a mark at the bottom edge, just over her name. No more, for the camera that
// follows the leader onto the edge puts the mark in the middle of the screen, and a plate higher up stood by the
// screen's top, far from its mark. Where the squad's plates stand higher, it goes beside them (ClearOfSquad).
float InFromMark(eMapGateDirType dir) {
  switch (dir) {
    case eMapGateDirType::Up:
      return 1.6f;
    case eMapGateDirType::Down:
      return 2.2f;
    default:
      return 2.8f;
  }
}

// How the plate keeps clear of the HUD, in screen pixels.
constexpr float kScreenInset = 4, kSlideStep = 8;

float TurnOf(eMapGateDirType dir) {
  switch (dir) {
    case eMapGateDirType::Left:
      return 90;
    case eMapGateDirType::Down:
      return 180;
    case eMapGateDirType::Right:
      return -90;
    default:
      return 0;
  }
}

}  // namespace

void GateNameDialog::Describe(Schema<GateNameDialog>& schema) {
  schema.Inherit<BaseDialog>();
  FIELDS(Name, Arrow, Lock);
}

std::string GateNameDialog::NameOf(const std::string& mapID) {
  const auto zone = ZONE_INFO::GetByDataID(mapID);
  return zone ? STRING::Get(zone->ZoneName) : std::string();
}

Ref<GateNameDialog> GateNameDialog::Create(Ref<Gate> gate) {
  if (!gate || gate->Type() != eMapGateType::None || gate->IsBuildingGate || gate->DirType == eMapGateDirType::Link ||
      NameOf(gate->LinkMapID).empty()) {
    return nullptr;
  }
  return SpawnSet<GateNameDialog>(gate, true);
}

void GateNameDialog::Set(Ref<Gate> gate) {
  Owner_Gate = gate;
  GateLife = gate->GetNode().Life();
  Name->Text = NameOf(gate->LinkMapID);
  if (Arrow) Arrow->GetNode().SetLocalAngle(TurnOf(gate->DirType));
  // The mark lies in from the gate's box, the way out behind it.
  const Vec3 in = gate->LinkPos() - Vec3(Vec2(gate->GetNode().Position()), 0);
  const float length = Math::Length(Vec2(in));
  const Vec3 way = length > 0 ? in / length : Vec3(0, -1, 0);
  SetDialog(gate->NodeRef(), in + way * InFromMark(gate->DirType), {});
  Util::SetActive(Lock, !gate->ConfirmStory());
  Side = -1;
}

void GateNameDialog::OnUpdate() {
  // A gate handed back to its pool with its map takes its name with it; one whose map is still being laid out keeps it.
  if (!Owner_Gate || Owner_Gate->GetNode().Life() != GateLife || !Owner_Gate->GetNode().IsActiveSelf()) {
    RemovePooly();
    return;
  }
  Util::SetActive(Lock, !Owner_Gate->ConfirmStory());
  BaseDialog::OnUpdate();
}

void GateNameDialog::UpdatePos() {
  BaseDialog::UpdatePos();
  if (!Owner) return;
  // Its mark first, for it comes in from the screen's edge with the mark where that is drawn.
  if (Owner_Gate) Owner_Gate->LiftMark();
  const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
  Rect2 box = MyRect()->ScreenBounds();
  // It comes in from the screen's edge with its mark, when that shows there.
  if (!screen.Overlaps(box) && !(Owner_Gate && screen.Overlaps(Owner_Gate->MarkOnScreen()))) return;
  if (screen.width <= box.width || screen.height <= box.height) return;
  // Within the screen, a step at a time towards its middle while the HUD covers it: the HUD stands along the
  // screen's sides. No further, for the squad stands in the middle.
  const Rect2 inside{screen.x + kScreenInset, screen.y + kScreenInset, screen.width - box.width - 2 * kScreenInset,
                     screen.height - box.height - 2 * kScreenInset};
  const Vec2 start = glm::clamp(box.Min(), inside.Min(), inside.Max());
  box = box.Moved(start - box.Min());
  const Vec2 toMiddle = screen.Center() - box.Center();
  const float far = Math::Length(toMiddle);
  const Vec2 way = far > 0 ? toMiddle / far : Vec2(0, 1);
  for (float gone = 0; HudCover::Covers(box) && gone < far; gone += kSlideStep) {
    box = box.Moved(way * std::min(kSlideStep, far - gone));
  }
  box = ClearOfSquad(box, way, inside);
  const Vec3 now = GetNode().Position();
  const Rect2 was = MyRect()->ScreenBounds();
  GetNode().SetPosition(now + Vec3(box.Min() - was.Min(), 0));
}

Rect2 GateNameDialog::ClearOfSquad(const Rect2& box, Vec2 way, const Rect2& inside) {
  // The squad's figures and plates, and the timed bars over the field, as the one that fills while the squad passes
  // this very edge: those stand under the squad, where the plate of a top edge comes to stand.
  std::vector<Rect2> squad = FieldPlates::Squad();
  for (const Ref<UIPopupProgress>& bar : *UIPopupProgress::Popups) {
    if (bar && bar->GetNode().IsActiveInTree()) squad.push_back(bar->MyRect()->ScreenBounds());
  }
  const auto offSquad = [&](const Rect2& at) {
    return std::ranges::none_of(squad, [&](const Rect2& other) { return other.Overlaps(at); });
  };
  if (offSquad(box)) {
    Side = -1;
    return box;
  }
  // The nearest place that hides none of them and that the HUD leaves clear: on along the way, to either side of it,
  // or back; at a like distance the side it took before, so that a squad milling about does not make it jump.
  const Vec2 side(-way.y, way.x);
  const std::array<Vec2, 8> ways{way,
                                 side,
                                 -side,
                                 Math::Normalize(way + side),
                                 Math::Normalize(way - side),
                                 Math::Normalize(side - way),
                                 Math::Normalize(-side - way),
                                 -way};
  const auto within = [&](Vec2 at) { return glm::clamp(at, inside.Min(), inside.Max()) == at; };
  const float reach = Math::Length(inside.Max() - inside.Min());
  for (float gone = kSlideStep; gone <= reach; gone += kSlideStep) {
    for (int turn = -1; turn < static_cast<int>(ways.size()); ++turn) {
      const int tried = turn < 0 ? Side : turn;
      if (tried < 0 || (turn >= 0 && turn == Side)) continue;
      const Rect2 at = box.Moved(ways[tried] * gone);
      if (!within(at.Min()) || !offSquad(at) || HudCover::Covers(at)) continue;
      Side = tried;
      return at;
    }
  }
  return box;
}

void GateNameDialog::Remove() {
  Owner_Gate = nullptr;
  BaseDialog::Remove();
}
