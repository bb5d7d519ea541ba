/*
 * Animates sprites by frames, by fading and by clips. SpriteFlipbook steps through its own frames
 * and SpriteFade starts a tween, both without being called. SpriteAnimatorCtrl instead relies on a
 * call to Init, which sets up the frame player and shows a first picture before Play.
 */
#include "presentation/sprites/SpriteAnimations.h"

#include "engine/anim/FramePlayer.h"
#include "engine/anim/KeyframePlayer.h"
#include "presentation/sprites/SpriteCollectionManager.h"

REGISTER_COMPONENT(SpriteFlipbook);
REGISTER_COMPONENT(SpriteFade);
REGISTER_COMPONENT(SpriteAnimatorCtrl);
REGISTER_COMPONENT(AnimCtrl);

void SpriteFlipbook::Describe(Schema<SpriteFlipbook>& schema) { FIELDS(CollectionName, IsClone, Datas); }
void SpriteFlipbook::WhenStarted() { Sprite = GetNode().Get<SpriteView>(); }

void SpriteFlipbook::EachFrame() {
  // NextTime starts at -1, so the first frame shows at once. The check for empty Datas also guards
  // the indexing and the modulo below.
  if (NextTime > Clock::Now() || Datas.empty()) return;
  const Data& frame = Datas[Index];
  // Counted from now, not from when the frame was due: after a slow frame the loop runs late
  // rather than skipping pictures.
  NextTime = Clock::Now() + frame.Time;
  if (Sprite) Sprite->SetSprite(SpriteCollectionManager::Inst()->Find(CollectionName, IsClone), frame.Clip);
  Index = (Index + 1) % Datas.size();
}

void SpriteFade::Describe(Schema<SpriteFade>& schema) { FIELDS(FadeTime, Curve, Loop, LoopType); }

void SpriteFade::WhenStarted() {
  const auto sprite = GetNode().Get<SpriteView>();
  if (!sprite) return;
  // The tween goes to 0 from the present alpha, so it is set to opaque first.
  sprite->Color.a = 1;
  Tween::Alpha(sprite, 0, FadeTime).With(Curve).Loops(Loop == 0 ? 1 : Loop, LoopType);
}

void SpriteAnimatorCtrl::Describe(Schema<SpriteAnimatorCtrl>& schema) {
  FIELDS(ClipName, SpriteColor, PlayAutomatically, SortingOrder);
}

Ref<FramePlayer> SpriteAnimatorCtrl::Anim() const { return GetNode().GetOrAdd<FramePlayer>(); }
Ref<SpriteView> SpriteAnimatorCtrl::Sprite() const { return GetNode().Get<SpriteView>(); }

void SpriteAnimatorCtrl::Init() {
  Anim()->DefaultClip = ClipName;
  ShowFirstFrameOf(Anim()->Clips.at(0).Name);
}

// Storing the name lets Play without an argument start this clip later.
void SpriteAnimatorCtrl::Init(const std::string& clipName) { ShowFirstFrameOf(ClipName = clipName); }

void SpriteAnimatorCtrl::ShowFirstFrameOf(std::string_view clipName) {
  Anim()->PlayOnEnable = PlayAutomatically;
  // With an unknown clip the picture stays, but colour and order are still applied. A clip that is
  // found must have a frame.
  if (const auto* clip = Anim()->FindClip(clipName)) Sprite()->SetSprite(SpriteSheet::Sprite(clip->Frames.at(0)));
  Sprite()->Color = SpriteColor;
  Sprite()->SortingOrder = SortingOrder;
}

void SpriteAnimatorCtrl::Play(const std::string& clipName) { Anim()->Play(clipName); }

Ref<KeyframePlayer> AnimCtrl::Anim() const { return GetNode().Get<KeyframePlayer>(); }

std::vector<std::string> AnimCtrl::Clips() const {
  std::vector<std::string> names;
  for (const auto& clip : Anim()->Clips) names.push_back(clip.Name);
  return names;
}
