/*
 * Builds a searchable object from its data row and a shared user record, and carries it through
 * search, opening and clearing. Create spawns the node and Set dresses it as closed, then lets the
 * record override that look. Whether it is open or cleared, and which items are left, lives in
 * UserData, while the methods here keep the art, the interaction and the colliders in step with
 * it. PlayEffect and StopEffect handle the leader's animation and the looping sound apart from
 * that state.
 */
#include "world/GatheringObject.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "combat/fire/ObjectCollider.h"
#include "data/gathering/GatheringObjInfo.h"
#include "data/texts/TextData.h"
#include "engine/anim/SkeletonView.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteView.h"
#include "engine/text/WorldText.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/ObjectPool.h"
#include "player/USER.h"
#include "player/map/UserSpawn.h"
#include "presentation/GameUtil.Assets.h"
#include "presentation/Sorting.h"
#include "presentation/sound/Sound.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sprites/SpriteCollectionManager.h"
#include "ui/NOTICE.h"
#include "ui/UIPopupGathering.h"
#include "world/BgManager.h"
#include "world/GameTimeManager.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"
#include "world/MapData.h"
#include "world/ObjMinimapIcon.h"

REGISTER_COMPONENT(GatheringObject);

namespace {

constexpr float kDefaultTime = 3;  // seconds, without a row
constexpr float kLoopMix = 0.2f;
constexpr float kSoundFade = 0.3f;
const std::string kLoopSound = "S_CHAR_COLLECTING";

}  // namespace

void GatheringObject::Describe(Schema<GatheringObject>& schema) {
  schema.Inherit<BaseObject>();
  FIELDS(ObjectSprite, ObjectName, SG, Interaction);
}

Ref<GatheringObject> GatheringObject::Create(const std::string& id, Vec3 pos, Shared<UserSpawnGatheringObj> userData) {
  const Ref<SceneNode> parent = BgManager::IsValid() ? BgManager::Inst()->Node_GatheringObj : nullptr;
  const auto obj = ObjectPool::SpawnInstantiate<GatheringObject>(pos, parent, false);
  if (obj) obj->Set(id, pos, std::move(userData));
  return obj;
}

void GatheringObject::Set(const std::string& id, Vec3 pos, Shared<UserSpawnGatheringObj> userData) {
  ID = id;
  Data = GATHERING_OBJ_INFO::Get(id);
  if (!Interaction) Interaction = GetNode().GetBelow<InteractionObj>(Among::All);
  if (Data) {
    UseAnim = !Data->Skeleton.empty();
    LocalTop = {0, Data->Height, 0};
    ObjData = MapObjData::Load(Format("GO_{0}", Data->Resource), false);
    // Runs before UpdateColor because it loads Anim, which UpdateColor tints; UseAnim must be set
    // by then, as it decides which kind of art is used.
    SetOpen(false);
    UpdateColor();
    UpdateBlock();
  }
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
  SetSortingOrder(GameUtil::CalSortingOrder(pos));
  UserData = std::move(userData);
  // The record comes last, over the closed look set above. Without one, the interaction is not
  // initialised here.
  if (UserData) {
    SetOpen(UserData->Open);
    SetClear(UserData->Clear);
  }
}

float GatheringObject::GatheringTime() const { return Data ? Data->GatheringTime : kDefaultTime; }

bool GatheringObject::IsOpened() const { return UserData && UserData->Open; }

// An object without a record counts as empty too.
bool GatheringObject::IsEmpty() const { return !UserData || UserData->Items.empty(); }

// Changes only the look and leaves UserData alone. With a skeleton it loops "sv/Collect_1" closed
// or "sv/Collect_2" open; otherwise a Resource of "crate" picks the sprite "crate_a" or "crate_b".
// The skeleton is loaded on the first call and kept for later ones.
void GatheringObject::SetOpen(bool open) {
  if (!Data) return;
  if (UseAnim) {
    if (!Anim) {
      Anim = GameUtil::LoadAnim(Data->Skeleton, Data->SCName, NodeRef(), {}, 1);
      if (Anim) Extension::SetSkin(Anim, Data->Resource);
    }
    if (ObjectSprite) SpriteCollectionExtension::Reset(ObjectSprite);
    if (Anim) Extension::Play(Anim, Format("sv/Collect{0}", open ? "_2" : "_1"), 0, true);
  } else if (ObjectSprite) {
    SpriteCollectionExtension::SetSprite(ObjectSprite, Data->SCName, Data->Resource + (open ? "_b" : "_a"));
  }
}

void GatheringObject::UpdateColor() {
  if (UseAnim && Anim) Anim->Color = ObjData ? ObjData->GetColor() : Rgba::White;
}

// Old colliders go first, so calling Set again does not stack a second set, and an object without
// map data ends up with none.
void GatheringObject::UpdateBlock() {
  for (const Ref<ObjectCollider>& col : Cols) {
    if (col) col->Remove();
  }
  Cols.clear();
  if (!ObjData) return;
  for (const MapObjColData& box : ObjData->ColDatas) {
    if (const auto col = ObjectCollider::Create(NodeRef(), box.GetCenter(), box.GetSize())) Cols.push_back(col);
  }
}

// Applies the state without writing it to the record, which Clear does. A cleared object loses its
// interaction but keeps its art.
void GatheringObject::SetClear(bool clear) {
  if (ObjectName) ObjectName->Text.clear();
  if (!Interaction) return;
  if (clear) {
    Interaction->Remove();
  } else {
    Interaction->Init(this, eInteractionType::Gathering, Data ? Data->InteractionRadius : 0);
  }
}

void GatheringObject::Open(Callback<> endCallback) {
  // The goal count, sound and notice depend on OpenFirst, so they follow only when it returns
  // true. The popup below is shown either way, even after the notice that nothing was found.
  if (UserData && Data && UserData->OpenFirst(Data->GatheringObjID)) {
    SetOpen(true);
    USER::RecordGoalCount(eGoalType::Gathering, 1);
    SoundManager::PlaySound(Data->OpenSound, GetNode().Position(), 1);
    if (UserData->Items.empty()) NOTICE::Show(STRING::Get("TXT_GATHERING_NO_ITEM"));
  }
  const Ref<UIPopupGathering> popup = UIPopupGathering::Show(this, std::move(endCallback));
  if (popup && InteractionManager::IsValid()) InteractionManager::Inst()->SetPopup(popup);
}

void GatheringObject::RemoveItem(int index) {
  if (!UserData || index < 0 || index >= std::ssize(UserData->Items)) return;
  // Later items move down by one: after removing index 0 of three, the former index 2 is 1, so
  // indices held from before no longer fit.
  UserData->Items.erase(UserData->Items.begin() + index);
}

void GatheringObject::Clear() {
  if (!UserData || UserData->Clear) return;
  // The flag is set in the shared record, so a later Set with the same record starts out cleared.
  // It also makes a second call return early.
  UserData->Clear = true;
  if (Interaction) Interaction->Remove();
  ObjMinimapIcon::Remove(this);
}

void GatheringObject::PlayEffect() {
  // EffectRoutine and EffectSound hold one run each, so the previous one is ended before they are
  // overwritten.
  StopEffect();
  EffectRoutine = StartRoutine(_PlayEffect(GatheringTime()));
}

Routine GatheringObject::_PlayEffect(float duration) {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) co_return;
  leader->PlayForce(eAnimClipType::Gathering_C_Loop, leader->AnimTrackPlay4(), true, kLoopMix);
  EffectSound = SoundManager::PlayLoopSound(kLoopSound, leader->GetNode().Position(), duration, 1);
  // Lets StopEffect tell how much sound is left. With a 3 second search stopped after 1 second, 2
  // seconds remain and it is faded out; stopped after 2.8 seconds, the remaining 0.2 is below
  // kSoundFade and it plays to its end.
  EffectSoundEndTime = *GameTimeManager::time + duration;
  co_await Seconds{duration};
  // Looked up afresh, since the leader may have changed or gone during the wait.
  if (const Ref<TeamChar> still = CharManager::LeaderInst()) still->Stop4();
}

void GatheringObject::StopEffect() {
  // Stopping the routine skips its final Stop4, so it is called here instead. A routine that ran
  // to its end has already done so.
  if (EffectRoutine.IsRunning()) {
    EffectRoutine.Stop();
    if (const Ref<TeamChar> leader = CharManager::LeaderInst()) leader->Stop4();
  }
  EffectRoutine = {};
  // The sound fades on its own node, which may outlive this object.
  if (EffectSound && EffectSoundEndTime - *GameTimeManager::time > kSoundFade)
    EffectSound->StartRoutine(Sound::FadeOut(EffectSound, kSoundFade, {}, true));
  EffectSound = nullptr;
}

void GatheringObject::SetSortingLayer(int layer) {
  if (SG) SG->SortingLayerId = layer;
}

void GatheringObject::SetSortingOrder(int order) {
  if (SG) SG->SortingOrder = order;
}

bool GatheringObject::SetActive(bool active) {
  const bool changed = BaseObject::SetActive(active);
  // The dialog follows only a real change, so repeating the same state does not touch it.
  if (changed && Interaction) Interaction->ShowDialog(active);
  return changed;
}

// Takes down what the object put into the scene, then its own node. UserData is not changed, so
// what was opened or taken stays in the record.
void GatheringObject::Remove() {
  if (Anim) Anim->GetNode().Destroy();
  Anim = nullptr;
  for (const Ref<ObjectCollider>& col : Cols) {
    if (col) col->Remove();
  }
  Cols.clear();
  if (Interaction) Interaction->Remove();
  if (ObjectSprite) SpriteCollectionExtension::Reset(ObjectSprite);
  ObjMinimapIcon::Remove(this);
  Removed = true;
  // Not pooled: each is a copy of its own.
  GetNode().Destroy();
}
