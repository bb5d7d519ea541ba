/*
 * Effects made of one sprite, which add pictures, frame runs, an arc and a stamp to what
 * BaseEffect does. Set-up methods call Init first, because it finds the components that the
 * setters use unchecked, and then store their values. The motion comes later, from UpdateEffect or
 * the _UpdateEffect routine. The SetInfo methods only prepare an effect, while AnimEffect's Play
 * with a name also starts it.
 */
#include "presentation/effects/SpriteEffect.h"

#include "data/common/SpriteInfo.h"
#include "engine/anim/FramePlayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Scene.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(SpriteEffect);
REGISTER_COMPONENT(MoveSpriteEffect);
REGISTER_COMPONENT(AnimEffect);
REGISTER_COMPONENT(CurveSpriteEffect);
REGISTER_COMPONENT(StampSpriteEffect);

void SpriteEffect::Describe(Schema<SpriteEffect>& schema) { FIELDS(Sprite); }

void SpriteEffect::Init() {
  BaseEffect::Init();
  Util::GetComponent(this, Sprite);
}

void SpriteEffect::Remove() {
  BaseEffect::Remove();
  Sprite->SetSprite(Shared<const SpriteDef>());
}

void SpriteEffect::SetSortingLayer(int layer) { Sprite->SortingLayerId = layer; }
void SpriteEffect::SetSortingOrder(int order) { Sprite->SortingOrder = order; }
// Changes the alpha alone, whereas SetColor overwrites it too, so an alpha set before a colour is
// lost.
void SpriteEffect::SetAlpha(float a) { Sprite->Color.a = a; }
void SpriteEffect::SetColor(Rgba c) { Sprite->Color = c; }

void SpriteEffect::SetSprite(const std::string& spriteName) {
  Init();
  SPRITE_INFO::SetSprite(Sprite, spriteName);
}

// Forgets the last name and parent. Play with a name comes through here, so SetFollow must be
// called after it.
void AnimEffect::Init() {
  SpriteEffect::Init();
  Util::GetComponent(this, Anim);
  AnimName.clear();
  SetFollow({});
}

void AnimEffect::SetFlip(bool flip) { Sprite->FlipX = flip; }

void AnimEffect::Play(const std::string& animName, float alpha, Rgba color, bool flip, int sortingOrder) {
  Init();
  if (!animName.empty()) {
    AnimName = animName;
    const auto source = Util::LoadTemplate<FramePlayer>(Format("Effects/{0}", animName));
    // A missing template empties the clip list, so that the clips of an earlier name do not
    // linger.
    Anim->Clips = source ? source->Clips : std::vector<FramePlayer::Clip>();
    SetFlip(flip);
    SetColor(color.WithAlpha(alpha));
    SetSorting(SortingLayerUtil::OBJECT_ID(), sortingOrder);
  }
  Play();
}

void AnimEffect::Play() {
  const FramePlayer::Clip* clip = Anim->Play(AnimName) ? Anim->FindClip(AnimName) : nullptr;
  // Length and looping are set before the base Play starts the effect. With no clip found they are
  // 0 and false.
  PlayTime = clip ? clip->Length() : 0;
  Loop = clip && clip->Loop;
  SpriteEffect::Play();
}

void AnimEffect::SetFollow(Ref<SceneNode> parent) {
  Parent = parent;
  ParentSortingGroup = parent ? parent->Get<SortingGroup>() : nullptr;
}

void AnimEffect::UpdateEffect() {
  SpriteEffect::UpdateEffect();
  if (Parent) GetNode().SetPosition(Parent->Position());
  // Read anew at each update, since the parent's order may change. If the parent has no group, the
  // order given to Play stays.
  if (ParentSortingGroup) SetSorting(SortingLayerUtil::OBJECT_ID(), ParentSortingGroup->SortingOrder + 1);
}

void CurveSpriteEffect::SetInfo(Vec3 from, Vec3 to, float playTime, int sortingOrder) {
  Init();
  FromPos = from;
  ToPos = to;
  // The control point lies 4 above the middle: from (0, 0, 0) to (6, 0, 0) it is (3, 4, 0), and
  // the sprite passes 2 above the middle at half time.
  CurvePos = (from + to) * 0.5f + Vec3(0, 4, 0);
  PlayTime = playTime;
  SetSorting(SortingLayerUtil::OBJECT_ID(), sortingOrder);
}

void CurveSpriteEffect::UpdateEffect() {
  SpriteEffect::UpdateEffect();
  GetNode().SetPosition(Util::BezierCurve(ElapsedRate(), FromPos, CurvePos, ToPos));
  // The step follows the time scale: 10 per update at full speed, 5 at half, none while time
  // stands still.
  GetNode().TurnAboutOwnAxes({0, 0, -10 * Clock::Scale()});
}

void StampSpriteEffect::SetInfo(Rgba color, float scaleFrom, float scaleTo) {
  Init();
  ScaleFrom = scaleFrom;
  ScaleTo = scaleTo;
  SetColor(color);
}

Routine StampSpriteEffect::_UpdateEffect() {
  // The fade waits for the snap to end, so the sprite keeps its alpha while it changes size.
  co_await Snap(ScaleFrom, ScaleTo, 0.05f);
  co_await FadeAway(0.2f, [this](float alpha) { SetAlpha(alpha); });
}
