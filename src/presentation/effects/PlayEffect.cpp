/*
 * Shows a pooled effect through a pooled holder, and gives both back when the play time is over or
 * Remove is called. Load spawns the holder and Set puts the effect under it; the Create functions
 * then start the timer. Set resets the follow state and reads the play time from the effect, so
 * Play and SetFollow come after it. From then on EachFrame moves, turns and sorts the holder by
 * what SetFollow stored, and goes idle when there is nothing to follow or turn by.
 */
#include "presentation/effects/PlayEffect.h"

#include "combat/BaseChar.h"
#include "combat/ObjectManager.h"
#include "engine/anim/ParticleView.h"
#include "engine/render/SortingGroup.h"
#include "foundation/Extension.Scene.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/ObjectPool.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(PlayEffect);

void PlayEffect::Describe(Schema<PlayEffect>& schema) { FIELDS(SG); }

Ref<PlayEffect> PlayEffect::Load(const std::string& effectName, Ref<SceneNode> parent) {
  const Ref<PlayEffect> holder = effectName.empty() ? nullptr : ObjectPool::Spawn<PlayEffect>(parent);
  if (holder) holder->Set(effectName);
  return holder;
}

Ref<PlayEffect> PlayEffect::Create(const std::string& effectName, Ref<SceneNode> parent, bool loop) {
  const Ref<PlayEffect> holder = Load(effectName, parent);
  if (holder) holder->Play(loop);
  return holder;
}

Ref<PlayEffect> PlayEffect::Create(const std::string& effectName, float playTime, Ref<SceneNode> parent) {
  const Ref<PlayEffect> holder = Load(effectName, parent);
  if (holder) holder->Play(playTime);
  return holder;
}

Ref<PlayEffect> PlayEffect::Create(const std::string& effectName, float playTime, Vec3 pos, float scale) {
  const Ref<PlayEffect> holder = Create(effectName, playTime, ObjectManager::Node());
  if (!holder) return {};
  holder->GetNode().SetPosition(pos);
  holder->GetNode().SetRotation({});
  return holder->SetScale(scale);
}

// A name that gives no effect still leaves a working holder: it logs a warning, takes the default
// play time of 10 and lets itself be turned and flipped, so a timed one is removed as usual.
void PlayEffect::Set(const std::string& effectName) {
  Eff = ObjectPool::SpawnOriginal(effectName, NodeRef());
  if (!Eff) Log::Warning("missing effect: {0}", effectName);
  Util = Eff ? Eff->Get<EffectUtil>() : nullptr;
  PlayTime = Util ? Util->PlayTime : DefaultPlayTime;
  UpdateDir = !Util || Util->IsUpdateDir;
  UpdateFlip = !Util || Util->IsUpdateFlip;
  Particles = GetNode().GetAllBelow<ParticleView>();
  if (!Particles.empty()) Particles.front()->Restart();
  InitSG();
  // The holder is pooled, so what its last use followed must be cleared here. CalFlip may stay, as
  // EachFrame reads it only beside a CalDir, and SetFollow replaces both.
  Follow = nullptr;
  CalDir = nullptr;
  FollowSorting = false;
  SetLayer("Default");
}

// The holder's own group sorts the effect only when the effect brings none. HasChildSG is decided
// before the last filter, so groups on other layers count there too, but they drop out of
// ChildSGList and keep their own order.
void PlayEffect::InitSG() {
  ChildSGList = GetNode().GetAllBelow<SortingGroup>();
  std::erase(ChildSGList, SG);
  HasChildSG = !ChildSGList.empty();
  SG->SetComponentEnabled(!HasChildSG);
  SG->SortingLayerId = SortingLayerUtil::OBJECT_ID();
  std::erase_if(ChildSGList, [](const auto& group) { return group->SortingLayerId != SortingLayerUtil::OBJECT_ID(); });
}

// A looping effect gets no timer here, so its owner must call Remove.
void PlayEffect::Play(bool loop) {
  if (!loop) Play(PlayTime);
}

void PlayEffect::Play(float playTime) { StartRoutine(RemoveAfter(playTime)); }

Routine PlayEffect::RemoveAfter(float seconds) {
  co_await Seconds{seconds};
  Remove();
}

void PlayEffect::Remove() {
  // The instance may go to another holder at once, so nothing of it is kept.
  Particles.clear();
  ChildSGList.clear();
  ObjectPool::Despawn(std::exchange(Eff, {}));
  ObjectPool::Despawn(this);
}

Ref<PlayEffect> PlayEffect::SetPos(Vec3 pos) {
  GetNode().SetLocalPosition(pos);
  return this;
}

Ref<PlayEffect> PlayEffect::SetScale(float scale) {
  GetNode().SetLocalScale(Vec3(scale));
  return this;
}

// An effect whose settings forbid turning gets a zero direction whatever the caller passes, and a
// flip needs the settings and the caller to agree.
Ref<PlayEffect> PlayEffect::SetDir(Vec3 dir, bool isFlip) {
  Extension::SetDir(this, IsUpdateDir() ? dir : Vec3(), {-1, 0, 0}, IsUpdateFlip() && isFlip);
  return this;
}

Ref<PlayEffect> PlayEffect::SetSpeed(float speed) {
  for (const auto& system : Particles) system->SimulationSpeed = speed;
  return this;
}

Ref<PlayEffect> PlayEffect::SetSortingOrder(int sortingOrder) {
  SG->SortingOrder = sortingOrder + 1;
  for (const auto& group : ChildSGList) group->SortingOrder = sortingOrder + 1;
  return this;
}

Ref<PlayEffect> PlayEffect::SetLayer(std::string_view layerName) {
  Extension::SetChildLayer(this, Layers::Id(layerName));
  return this;
}

Ref<PlayEffect> PlayEffect::SetFollow(Ref<SceneNode> follow, Vec3 offset, std::function<Vec3()> calDir,
                                      std::function<bool()> calFlip) {
  Follow = follow;
  // The life number tells this use of the node from a later one, so that the effect does not jump
  // to whatever the node becomes next.
  FollowedLife = follow ? follow->Life() : 0;
  SetHooksIdle(false);
  Offset = offset;
  CalDir = std::move(calDir);
  CalFlip = std::move(calFlip);
  // Puts the effect in place at once, rather than a frame late at its old position.
  EachFrame();
  return this;
}

Ref<PlayEffect> PlayEffect::SetFollow(Ref<BaseChar> c, bool updateSorting, bool updateDir) {
  if (!Util) return this;
  const auto [node, offset] = c->GetPoint(Util->FollowFireBone);
  // The functions outlive this call, so they hold the character by a LifeRef and answer with a
  // zero direction and no flip once it is gone.
  const LifeRef<BaseChar> owner = c;
  if (updateDir) {
    SetFollow(
        node, offset, [owner] { return owner ? owner->GetCurDir() : Vec3(); },
        [owner] { return owner && owner->GetCurFlip(); });
  } else {
    SetFollow(node, offset);
  }
  // Set after SetFollow has already run EachFrame, so on a freshly set holder the sorting starts
  // with the next frame.
  FollowSorting = updateSorting;
  return this;
}

Vec3 PlayEffect::GetLocation() const { return CalDir ? Extension::Rotate(Offset, CalDir()) : Offset; }

void PlayEffect::EachFrame() {
  if (Follow && Follow->Life() == FollowedLife) {
    GetNode().SetPosition(Follow->Position() + GetLocation());
    // One is added here and one more in SetSortingOrder: a calculated order of 40 puts the groups
    // at 42.
    if (FollowSorting) SetSortingOrder(GameUtil::CalSortingOrder(Follow->Position()) + 1);
  }
  if (CalDir) SetDir(CalDir(), CalFlip && CalFlip());
  // A handle that has gone empty stays so, and only SetFollow gives it a node or a direction again: until then the
  // frames of an effect that follows nothing and turns by nothing are idle.
  SetHooksIdle(!Follow && !CalDir);
}
