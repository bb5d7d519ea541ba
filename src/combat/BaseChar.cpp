/*
 * Carries a pooled character through its life: SetByData builds it up, SetEnableChar parks or
 * wakes it, and Remove takes it apart and clears its fields for the next use. CharCommonData has
 * to be set before SetByData, because LoadCollider reads it untested. Keyed routines are tracked
 * in CoroutineDic, and both parking and removal stop them all through DropActions before touching
 * other state. Subclasses hook in through the virtual steps, so the order in which these are
 * called is part of the contract.
 */
#include "combat/BaseChar.h"

#include "combat/ObjectManager.h"
#include "combat/Shield.h"
#include "combat/body/CharChecker.h"
#include "combat/body/CharCommonData.h"
#include "combat/body/CharPathfinder.h"
#include "combat/body/LightPoint.h"
#include "combat/body/Shadow.h"
#include "combat/fire/BulletCollider.h"
#include "combat/fire/FireData.h"
#include "data/items/ItemData.h"
#include "data/looks/SkeletonInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/anim/Tween.h"
#include "player/GameUtil.Story.h"
#include "presentation/Sorting.h"
#include "presentation/effects/PlayEffect.h"

REGISTER_COMPONENT(BaseChar);

PerRun<bool> BaseChar::Locked;
PerRun<Rect2> BaseChar::MoveRect;
PerRun<Rect2> BaseChar::SpawnRect;

namespace {

// The handle is emptied before Remove runs, so anything that Remove calls back into finds it gone,
// and a second call does nothing.
template <class Handle>
void RemoveAndForget(Handle& attached) {
  if (const Handle held = std::exchange(attached, {})) held->Remove();
}

}  // namespace

// Made once here, which is why MainWeaponData, GetDamage and UpdateStat can use it without a null
// test.
BaseChar::BaseChar() : MainFireData(MakeShared<FireData>()) {}

void BaseChar::SetByData() {
  Init();
  InitChar();
  LoadData();
  UpdateData();
  SetScale(Scale());
  SetFlip(true);
  SetSortingLayer(SortingLayerUtil::OBJECT_ID());
  UpdateSorting();
  ResetChar();
  OnReady();
}

void BaseChar::Init() {
  AnimObject::Init();
  InitAnim();
  InitItemData();
  IsRecovery = false;
  CurSturnType = eSturnFlag::None;
  // Has to be cleared before UpdateData, which fills HP only for a character that is not injured.
  InjuryType = eInjuryType::None;
}

void BaseChar::InitChar() {
  LocalTop = {0, Height(), 0};
  LocalCenter = Offset() + LocalTop * 0.5f;
}

// LoadCollider takes the bone nodes as they stand when it runs, and a node still empty then gets
// no hit box. Whatever sets those nodes has to come earlier.
void BaseChar::LoadData() {
  LoadItemData();
  LoadAnimSlot();
  LoadAnim();
  LoadEvent();
  LoadCollider();
  LoadDialog();
  LoadShadow();
  LoadPathfinder();
}

void BaseChar::LoadCollider() {
  const auto hitBox = [this](Ref<SceneNode> bone, Vec3 pos, Vec2 size, eHitType hitType) {
    const Ref<BulletCollider> box = bone ? BulletCollider::Create(bone, pos, size) : nullptr;
    const auto report = [this](Ref<Projectile> p, int damage, eHitType part) { OnDamage(p, damage, part); };
    if (box) box->Init({this, report}, hitType, this);
    return box;
  };
  if (const auto body = SKELETON_INFO::Get(CharCommonData->SkeletonID)) {
    Comp_BulletCollider_Head = hitBox(Node_Head, body->BoneHeadPos, body->BoneHeadSize, eHitType::Head);
    Comp_BulletCollider_BodyT = hitBox(Node_BodyT, body->BoneBodyTPos, body->BoneBodyTSize, eHitType::BodyT);
    Comp_BulletCollider_BodyB = hitBox(Node_BodyB, body->BoneBodyBPos, body->BoneBodyBSize, eHitType::BodyB);
  }
  Rect = Rect2::Around({0, CharCommonData->Height * 0.5f}, {CharCommonData->Radius, CharCommonData->Height});
  Checker = CharChecker::Create(this);
}

void BaseChar::LoadShadow() { MyShadow = Shadow::CreateFollow(Vec3(Radius() * ShadowScale()), {}, NodeRef()); }

void BaseChar::UpdateData() {
  UpdateAnimSlot();
  UpdateItemData();
  UpdateFireType();
  UpdateAnimClip();
  // Items and fire type are updated above because their bonuses count in GetHP. HP is set here
  // directly, so UpdateStat is told to leave it alone.
  MaxHP = GetHP();
  if (!IsInjury()) HP = MaxHP;
  UpdateStat(true, true);
}

void BaseChar::ResetChar() {
  SetTarget({});
  StopMove();
  StartAtk = 0;
  IsDash = IsAIMoving = IsRun = false;
  MoveDelay = 0;
  // Assigned directly, so a subclass's SetState does not run here.
  CurState = eState::Idle;
  CancelReloadAI();
  BaseColor = Rgba::White;
}

// Stops every routine, and clears what those would have cleared at their ends.
void BaseChar::DropActions() {
  EndBlink();
  Stop_AllCoroutines();
  // A stopped routine does not reach its own clean-up. IsRun left set would keep MoveAble false,
  // and IsPlayRotateAim would keep IsTargetOn false.
  IsRun = IsAtkLoop = IsPlayRotateAim = false;
}

void BaseChar::Remove() {
  DropActions();
  RemoveAndForget(Checker);
  RemoveAndForget(MyShadow);
  RemoveShield();
  ResetLaserPoint();
  ResetLightPoint();
  RemoveInjuryObj();
  DestoryAttached();
  DestoryComp();
  ForgetLife();
  AnimObject::Remove();
}

// Whatever SetByData does not set afresh, so that the next life out of the pool starts like the first.
void BaseChar::ForgetLife() {
  // A field added to the class needs a reset here or in one of SetByData's steps, or its old value
  // turns up in the next life.
  ClearBuffs();
  EndRecovery();
  Tween::KillAllOf(this);
  PlayFireDatas.clear();
  ColorDic.clear();
  PointDic.clear();
  Target = nullptr;
  IsDelayRemove = IsSpawning = IsReloadAI = false;
  AIUpdateTime = NextAtkTime = AtkAnimTime = InvincibleTime = EndStunTime = 0;
  AimPenaltyValue = MuzzleOffset = MobilityReverseValue = SlowRate = 0;
  BlockPointMax = BlockPointRecovery = 0;
  AtkDir = {};
  WeaponSlotInHand = 0;
  FollowerPoints.clear();
  FollowerCount = 0;
  FollowOwner = nullptr;
  FollowIndex = -1;
}

void BaseChar::DestoryAttached() {
  ClearBuffs();
  // Effects still under this node move to the object manager's node, so that they do not go back
  // to the pool with the character.
  for (const Ref<PlayEffect>& effect : GetNode().GetAllBelow<PlayEffect>()) {
    effect->GetNode().SetParent(ObjectManager::Inst()->NodeRef());
  }
}

void BaseChar::DestoryComp() {
  RemoveAndForget(Comp_BulletCollider_Head);
  RemoveAndForget(Comp_BulletCollider_BodyT);
  RemoveAndForget(Comp_BulletCollider_BodyB);
}

bool BaseChar::SetEnableChar(bool enabled) {
  // Only a real change goes further. Switching off then takes one of two ways: a character marked
  // IsDelayRemove is removed for good, any other is parked.
  if (enabled == IsActive) return false;
  if (MyLight) MyLight->GetNode().SetActive(enabled);
  if (MyShadow) MyShadow->GetNode().SetActive(enabled);
  if (enabled) {
    SetActive(true);
    if (MyShadow) MyShadow->UpdateFollow();
  } else if (IsDelayRemove) {
    Remove();
  } else {
    Park();
  }
  return true;
}

// An inactive node runs no routines, so everything that is under way is brought to its end here.
void BaseChar::Park() {
  DropActions();
  CancelReloadAI();
  ResetCharColor();
  EndAllStuns();
  ClearBuffs();
  // Comes after ClearBuffs, so that the maximum HP no longer includes buff bonuses, and before the
  // rest of the heal is added below.
  UpdateStat(false, true);

  if (IsDash) EndDash(GetCurDir());
  StopKnockback();
  IsAIMoving = false;
  MoveDelay = 0;
  if (Pathfinder && Pathfinder->Locked) Pathfinder->SetLock(false, true);
  StopMove();

  // The rest of a running heal is paid out at once: with 30 HP still to come, all 30 are added
  // now. The amount is read before EndRecovery ends the heal.
  if (RemainRecovery > 0) AddHP(RemainRecovery);
  EndRecovery();
  SetActive(false);
}

// What every character's step reads first: its weapon's record, its target and the head of its queue of attacks.
void BaseChar::PrefetchHook() const {
  __builtin_prefetch(MainFireData.Get());
  Target.Prefetch();
  // Calling front on an empty deque is undefined, hence the test. The prefetches are hints and
  // change no result.
  if (!PlayFireDatas.empty()) __builtin_prefetch(&PlayFireDatas.front());
}

void BaseChar::OnUpdate() {
  UpdateAimPenalty();
  UpdateBlockPoint();
  // Subclasses take their state step after this, so a stun that has run out no longer holds back
  // the same frame's step.
  EndExpiredStun();
  UpdateShowPoint();
}

std::string BaseChar::GetName() const { return CharCommonData ? CharCommonData->Name : std::string(); }
std::string BaseChar::CharID() const { return CharCommonData ? CharCommonData->ID : std::string(); }
bool BaseChar::IsEnemy() const { return !CharCommonData || CharCommonData->IsMob; }
bool BaseChar::UseBlood() const { return CharCommonData && GameUtil::UseBlood(CharCommonData->MonsterSubType); }
float BaseChar::Radius() const { return CharCommonData ? CharCommonData->Radius : AnimObject::Radius(); }
float BaseChar::Height() const { return CharCommonData ? CharCommonData->Height : AnimObject::Height(); }
Vec3 BaseChar::Offset() const { return CharCommonData ? CharCommonData->Offset : Vec3(); }

// Searches EquipedItems only, and the first match wins; tuning parts are kept in EquipedParts and
// found with GetPart.
Shared<ItemData> BaseChar::GetItem(eItemType type, int slot) const {
  for (const Shared<ItemData>& item : EquipedItems) {
    if (item->Type() == type && item->Slot() == slot) return item;
  }
  return {};
}

Shared<const WeaponInfo> BaseChar::MainWeaponData() const { return MainFireData->Data; }

// Passing false means that a missing point gives no node, where true would give the character's
// own.
Ref<SceneNode> BaseChar::GetLightPoint() const {
  const auto weapon = MainWeaponData();
  switch (weapon ? weapon->WeaponHandType : eWeaponHandType::None) {
    case eWeaponHandType::Gun_1H:
      return GetPoint(eCharPointType::Light_1H, false);
    case eWeaponHandType::Gun_2H:
      return GetPoint(eCharPointType::Light_2H, false);
    case eWeaponHandType::Gun_UH:
      return GetPoint(eCharPointType::Light_UH, false);
    default:
      return {};
  }
}

void BaseChar::Play_Coroutine(std::string_view key, Routine routine) {
  // The key is taken before the start, because a routine may free it before its first wait.
  if (!GetNode().IsActiveInTree() || !CoroutineDic.emplace(key, nullptr).second) return;
  const RoutineHandle started = StartRoutine(std::move(routine));
  const auto entry = CoroutineDic.find(key);
  // The routine has already run up to its first wait. If it freed its key, there is nothing to
  // store; if the key was taken again meanwhile, the newer handle stays.
  if (entry != CoroutineDic.end() && !entry->second) entry->second = started;
}

bool BaseChar::Stop_Coroutine(std::string_view key) {
  const auto entry = CoroutineDic.find(key);
  if (entry == CoroutineDic.end()) return false;
  // The entry leaves the map before Stop is called, so the key is already free for anything that
  // stopping sets off.
  CoroutineDic.extract(entry).mapped().Stop();
  return true;
}

void BaseChar::Remove_Coroutine(std::string_view key) {
  if (const auto entry = CoroutineDic.find(key); entry != CoroutineDic.end()) CoroutineDic.erase(entry);
}

void BaseChar::Stop_Coroutines(std::string_view similarKey) {
  // Loops over a copy, because Stop_Coroutine erases from the map itself. The match is on any part
  // of the key: "Run" stops "RunAway" too, and an empty text stops every key.
  for (const auto& [key, routine] : std::map(CoroutineDic)) {
    if (key.find(similarKey) != std::string::npos) Stop_Coroutine(key);
  }
}

void BaseChar::Stop_AllCoroutines() {
  StopAllRoutines();
  // Keys left behind would count as taken, and Play_Coroutine would refuse to start anything under
  // them.
  CoroutineDic.clear();
}
