#pragma once

#include "combat/AnimObject.h"
#include "combat/CharPointType.h"
#include "combat/Enums.h"
#include "combat/PlayFireData.h"
#include "combat/body/PointData.h"
#include "data/items/OptionData.h"
#include "engine/core/OrderedMap.h"
#include "player/IChar.h"

class BuffData;
class BulletCollider;
class CharChecker;
class CharPathfinder;
class FireData;
class InjuryObj;
class ItemData;
class LaserPoint;
class LightPoint;
class Shadow;
class Shield;
class SkeletonView;
struct AnimInfo;
struct BustTypeInfo;
class CharCommonData;
struct CharSlotInfo;
struct FireTypeInfo;
struct FlipSlotInfo;
struct ItemInfo;
struct ProjectileInfo;
struct RigSkin;
struct SkeletonInfo;
struct TrackEntry;
struct WeaponInfo;
enum class FollowMode;

// Every fighting character: squad members (TeamChar), and monsters, survivors, drones and aircraft (EnemyChar). It is a
// pooled object drawn by one skeleton. Its creator brings it into play with SetByData, and Remove hands it back.
//
// The body is split by topic, a file to each section below (BaseChar.Damage.cpp). Times are scaled seconds, and
// "flipped" means facing right.
class BaseChar : public AnimObject, public IChar {
 public:
  enum class eState { Idle, Battle };

  // A timed colour that is multiplied over the base tint.
  struct CharColor {
    Rgba c;
    RoutineHandle Routine;
  };
  static constexpr int kFlashLayer = 0;
  static constexpr int kBuffLayer = 1;

  BaseChar();

  // ---- Life in the world ----

  void SetByData();
  void Init() override;
  virtual void InitChar();
  virtual void LoadData();
  virtual void LoadCollider();
  virtual void LoadDialog() {}
  virtual void LoadShadow();
  virtual void UpdateData();
  // Drops the target, and whatever move or reload is under way.
  virtual void ResetChar();
  // The last step of SetByData.
  virtual void OnReady() {}
  void Remove() override;
  virtual void DestoryAttached();
  virtual void DestoryComp();
  // Parks or wakes it. True when this changed anything.
  virtual bool SetEnableChar(bool enabled);

  void EachFrame() override { OnUpdate(); }
  void PrefetchHook() const override;
  // Subclasses call this first, then take their state step unless Locked.
  virtual void OnUpdate();
  virtual void OnCameraIn() {}

  std::string GetName() const override;
  virtual std::string CharID() const;
  virtual eMonsterCamp Camp() const { return eMonsterCamp::None; }
  virtual int Level() const { return OwnLevel; }
  virtual void SetLevel(int level) { OwnLevel = level; }
  bool IsPC() const override { return Camp() == eMonsterCamp::PC; }
  virtual bool IsEnemy() const;
  virtual bool IsMember() const { return false; }
  virtual bool IsLeader() const { return false; }
  bool IsLive() const override { return HP > 0; }
  virtual bool IsBroken() const { return false; }
  bool IsTargetable() const override { return true; }
  virtual bool CheckCamera() const { return true; }
  bool UseBlood() const override;
  float Radius() const override;
  float Height() const override;
  virtual Vec3 Offset() const;
  bool MoveAble() const { return !IsMoving && !IsDash && !IsRun && MoveDelay == 0 && !IsSturn(); }
  // The way it moves or, failing that, aims or faces.
  Vec3 GetCurDir() const;
  Shared<ItemData> GetItem(eItemType type, int slot) const;
  Shared<const WeaponInfo> MainWeaponData() const;
  Ref<SceneNode> GetLightPoint() const;

  // Routines that must be found again run under a key. While the key is taken no other starts under it, even if the
  // first has ended: a routine's last step is Remove_Coroutine.
  bool Has_Coroutine(std::string_view key) const { return CoroutineDic.contains(key); }
  void Play_Coroutine(std::string_view key, Routine routine);
  // False when the key was free.
  bool Stop_Coroutine(std::string_view key);
  // Frees the key and leaves the routine running.
  void Remove_Coroutine(std::string_view key);
  // Every key that contains the text.
  void Stop_Coroutines(std::string_view similarKey);
  // Those without a key too.
  void Stop_AllCoroutines();

  static PerRun<bool> Locked;  // no character takes its state step
  int64_t Id = 0;
  Shared<::CharCommonData> CharCommonData;
  bool IsSpawning = false;  // a monster is playing its appearance (the switch for the state step is under Battle)
  Ref<TriggerShape> CharCollider;
  Ref<BulletCollider> Comp_BulletCollider_Head, Comp_BulletCollider_BodyT, Comp_BulletCollider_BodyB;
  LifeRef<Shadow> MyShadow;
  LifeRef<CharChecker> Checker;
  std::map<std::string, RoutineHandle, std::less<>> CoroutineDic;

  // ---- Battle: the state machine and the queue of attack steps ----

  virtual void InitAIBattle() {}
  virtual void UpdateState();
  virtual void SetState(eState state) { CurState = state; }
  virtual void UpdateIdle() {}
  // Plays the queued steps; with none left, thinks.
  virtual void UpdateBattle();
  // The think step. It comes only while alive and not stunned, with a live target and an empty queue: every frame
  // while free, once a second while busy.
  virtual void UpdateBattle(float /*targetLen*/, Vec3 /*targetPos*/, Vec3 /*targetDir*/) {}
  virtual void UpdateTargetInfo();
  virtual void StartBattle(Ref<BaseObject> target);
  virtual void EndBattle();
  // Runs the step at the head of the queue for this frame. False when there was none.
  bool UpdatePlayFire();
  virtual void PlayCasting(float /*duration*/) {}

  // Each queues what it returns. Without an `animTime` a step lasts as long as its clip.
  Shared<PlayFireData> PlayFire(eAnimClipType clipType, float animTime, eClipSpeed useAnimSpeed,
                                Shared<FireData> fireData, eAim updateAim, std::vector<float> eventTimes = {});
  Shared<PlayFireData> PlayFire(eAnimClipType clipType, Shared<FireData> fireData, eAim updateAim,
                                std::vector<float> eventTimes = {});
  PlayFireSteps PlayFireCount(int count, eAnimClipType clipType, float animTime, eClipSpeed useAnimSpeed,
                              Shared<FireData> fireData, eAim updateAim, const std::vector<float>& eventTimes = {});
  PlayFireSteps PlayFireCount(int count, eAnimClipType clipType, Shared<FireData> fireData, eAim updateAim,
                              const std::vector<float>& eventTimes = {});
  // A step for each round of the magazine.
  PlayFireSteps PlayFireAll(eAnimClipType clipType, Shared<FireData> fireData, float eventTime, bool checkLive);
  Shared<PlayFireData> PlayDelay(float delay, eAim updateAim);
  Shared<PlayFireData> PlayReload(eAnimClipType clipType, float reloadTime, int emptyAmmo);
  // One burst of the main weapon, and the pause after it.
  virtual void PlayAutoFire();
  using AnimObject::GetClipLength;
  float GetClipLength(eAnimClipType type) const;
  // Attacks, and dies of it.
  bool AtkDie(float delay, bool force);

  // What every step of a character reads, whichever section it belongs to (the switch for the step, the spread, the
  // movement, the target, the weapon, the stun, the hit points, the shield's tick and the weapon's laser and light):
  // declared here together, in this order, so that it lies on four whole cache lines among those that the scene's
  // walk fetches ahead, where it lay across six with other sections' fields between.
  eState CurState = eState::Idle;
  float AimPenaltyValue = 0;  // the spread, in degrees
  std::deque<Shared<PlayFireData>> PlayFireDatas;
  Vec2 MoveDir{};
  bool IsMoving = false;
  bool IsAIMoving = false;  // on a path or a curve
  bool IsDash = false;
  bool IsRun = false;
  float MoveDelay = 0;  // the next path move waits this long
  LifeRef<BaseObject> Target;
  float AIUpdateTime = 0;  // the earliest next think while busy
  eSturnFlag CurSturnType = eSturnFlag::None;
  Shared<FireData> MainFireData;  // the weapon in hand; never empty
  int HP = 100;
  float BlockPointTime = -1;  // of the shield's next recovery tick; negative for none
  float EndStunTime = 0;      // on the world's clock
  bool IsPlayRotateAim = false;
  bool IsUpdate = false;        // the creator's switch for the state step (Life in the world)
  LifeRef<LaserPoint> MyLaser;  // these two are the weapon's (Equipment); a step reads the first 16 bytes of each
  LifeRef<LightPoint> MyLight;

  Vec3 TargetPos{};  // these three as of the last think
  Vec3 TargetDir{};
  float TargetLen = 0;

  // ---- Aim ----

  virtual void SetTarget(Ref<BaseObject> target);
  bool IsValidTarget() const { return Target && Target->IsValid(); }
  bool IsTargetOn() const { return IsValidTarget() && !IsPlayRotateAim; }
  bool IsTargetLive() const;
  // Turns the aim to straight ahead.
  void ResetAim(float delay);
  // Swings the aim to the node over 0.1 s. Only with `force` does it replace a turn under way.
  void RotateAim(Ref<SceneNode> node, Vec3 offset, bool checkFlip, float delay, bool force);
  virtual void UpdateAtkAim(bool /*force*/) { UpdateAim(); }
  virtual void UpdateAim();
  void SetAim(Vec3 dir);
  virtual void UpdateAtkDir();
  void SetAtkDir(Vec3 dir) { AtkDir = dir; }
  // Brings AtkDir up to date first.
  Vec3 GetAtkDir();
  bool GetCurFlip() const;
  // The spread grows with each shot and shrinks each frame.
  void FireAimPenalty();
  void UpdateAimPenalty();

  // The spread, the target and the movement's own state lie with what every step reads (Battle).
  Vec3 AtkDir{};

  // ---- Attack ----

  // True, and starts the next delay, when an attack is due.
  virtual bool ConfirmAtkDelay(bool force);
  virtual void SetAtkDelay(float atkDelay);
  virtual bool Atk(bool force);
  // Starts the attack clip, whose event fires the weapon.
  virtual void AtkNow();
  virtual void AtkFail();
  void StopAtk() { CurBustCount = 0; }
  // Stands and, with `force`, attacks for that long. `getLook` may give a direction to face.
  void AtkLoop(float duration, bool force, std::function<Vec3()> getLook = {});
  virtual void PlayAtkAnim(eAnimClipType clipType);
  // Speeds the clip up to fit `fireRate` seconds if need be, and returns how long it will take.
  virtual float PlayAtkAnim(float fireRate, eAnimClipType clipType);
  virtual float GetAnimTime(float fireRate, eAnimClipType clipType) const;
  void SetAtkAnimTime(float animTime);
  bool IsAtkAnim() const;

  virtual bool FireBullet() { return Fire(MainFireData); }
  // Fires the weapon's next group of shots. False when it has none.
  bool Fire(Shared<FireData> data);
  virtual void SpendBullet(const std::string& /*bulletID*/) {}
  virtual eTracerType GetTracerType(const std::string& bulletID) const;
  virtual std::string ConfirmBulletID(const std::string& bulletID) { return bulletID; }
  PointData GetPoint(eFireBone fireBone) const;
  Vec3 GetShootPoint(eFireBone fireBone) const;
  Vec3 GetShellPoint(eFireBone fireBone) const;
  // The character's own position for a point that it lacks.
  Vec3 GetPointPos(eCharPointType type) const;

  // The weapon in hand lies with what every step reads (Battle).
  std::function<bool()> UnderAttack;
  Vec3 GunPos{};
  float StartAtk = 0;
  float NextAtkTime = 0;
  float AtkAnimTime = 0;  // when the attack clip ends
  int CurBustCount = 0;
  bool IsAtkLoop = false;

  // ---- Reload ----

  virtual int MaxAmmo() const;
  virtual int CurAmmo() const;
  virtual void SetCurAmmo(int ammo);
  bool IsNeedReload() const { return CurAmmo() == 0; }
  bool IsFullMag() const { return CurAmmo() >= MaxAmmo(); }
  // These two only show the reload; EndReload(true) fills the magazine.
  void Reload(float reloadTime);
  virtual void Reload(eAnimClipType clipType, const std::string& sound, float reloadTime, int emptyAmmo);
  virtual void StopReload();
  virtual void EndReload(bool success);
  // A whole reload, which holds up the step queue. Without `force`, only of an empty magazine.
  virtual void ReloadAI(bool force);

  bool IsReloadAI = false;

  // ---- Damage: hits, stun, invincibility and death ----

  // The projectile's damage rate against this kind of character.
  virtual float CalAdjustDamage(Ref<Projectile> p) const;
  // What the hit boxes report.
  virtual void OnDamage(Ref<Projectile> p, int damage, eHitType hitType);
  bool OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) override;
  virtual void OnAddBuff(Shared<const ProjectileInfo> data, int dotDmg);
  virtual void OnDotDamage(int damage);
  void PlayDmgAnim(eHitType hitType, int track);
  void PlayDie(Ref<BaseObject> attacker, eHitType hitType);
  // `delay` is the length of the death clip.
  virtual void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay);
  virtual void OnKilled(Ref<BaseObject> /*dead*/) {}
  virtual void OnAttackExplosion(Ref<Projectile> /*p*/, int /*killCount*/) {}

  bool IsSturn() const { return CurSturnType != eSturnFlag::None; }
  bool HasSturnFlag(eSturnFlag flag) const;
  void AddSturnFlag(eSturnFlag flag);
  void DelSturnFlag(eSturnFlag flag);
  void OnSturn(eSturnFlag flag);
  // Ends the stun of a buff, not that of a broken shield.
  void EndSturn();
  virtual bool IsInvincible() const;
  // It blinks meanwhile.
  void SetInvincible(float duration);

  float InvincibleTime = 0;  // the stun lies with what every step reads (Battle)

  // ---- Health: healing, injury and revival ----

  bool IsMaxHP() const { return HP == MaxHP; }
  float HPRate() const { return MaxHP > 0 ? static_cast<float>(HP) / static_cast<float>(MaxHP) : 0; }
  virtual bool IsMaxVest() const { return false; }
  virtual float VestRate() const { return 0; }
  // Sets the maximum. A gain is added to HP too.
  void SetHP(int max, bool full, bool update);
  // Never starts a death.
  void AddHP(int add);
  void ChangeHP(int hp, bool update);
  // Sets HP to that share of the maximum.
  void RecoveryHP(float hpRate);
  virtual void OnChangedHP() {}

  virtual void OnHeal(Shared<const ItemInfo> data, int quality);
  // HP for each tick.
  virtual int CalRecoveryHP(Shared<const ItemInfo> data, int quality) const;
  // Seconds between ticks.
  virtual float GetRecoveryRatio(Shared<const ItemInfo> /*data*/) const { return 1; }
  // `loop` ticks of `value` HP, one every `ratio` seconds. A heal that is running wins.
  virtual void PlayRecovery(int value, int loop, float ratio);
  void EndRecovery();
  virtual void OnBroken() {}

  bool IsInjury() const { return InjuryType != eInjuryType::None; }
  virtual void SetInjuryType(eInjuryType type) { InjuryType = type; }
  virtual void PlayInjury();
  virtual void UpdateInjury(bool active);
  void RemoveInjuryObj();
  void PlayDying();
  // False for a removed character.
  virtual bool OnRevive(float hpRate, float invincibleTime, float mixDuration);

  int MaxHP = 100;  // HP lies with what every step reads (Battle)
  bool IsRecovery = false;
  int RemainRecovery = 0;  // HP still to come from the running heal
  eInjuryType InjuryType = eInjuryType::None;
  LifeRef<InjuryObj> Injury;

  // ---- Shield ----

  // Follows the equipment: there is a Shield only while one is in hand.
  virtual void UpdateShield();
  void RemoveShield();
  virtual void InitBlockPoint();
  virtual void UpdateBlockPoint();
  // Subclasses keep the points.
  virtual float GetBlockPoint() const { return 0; }
  virtual void SetBlockPoint(float /*point*/) {}
  void AddBlockPoint(float add) { SetBlockPoint(GetBlockPoint() + add); }
  virtual bool IsMaxShield() const { return ShieldRate() == 1; }
  virtual float ShieldRate() const { return BlockPointMax > 0 ? GetBlockPoint() / BlockPointMax : 0; }
  // Rolls the block chance.
  virtual bool IsBlock();
  virtual void OnBlock(Ref<Projectile> p);
  // The length of the stun.
  virtual float BreakShieldTime() const { return 3; }
  void BreakShield();
  virtual void StartBreakShield() {}
  virtual void DropBrokenShield(Shared<ItemData> shieldItem);
  void EndBreakShield();

  float BlockPointMax = 0;
  float BlockPointRecovery = 0;  // for each tick

  // ---- Buffs ----

  // Renews the buff of that type, or with no type that of the same id, or else adds one. Empty when resisted.
  virtual Shared<BuffData> AddBuff(const std::string& buffID, const std::string& buffTypeID, float duration, float val1,
                                   float val2, float val3);
  // The first with either; an empty text matches nothing.
  Shared<BuffData> GetBuff(std::string_view buffID, std::string_view buffTypeID) const;
  virtual OrderedMap<eOptionType, float> GetAddBuffValue() const { return {}; }
  // Stuns, or puts to flight, if the buff does that.
  void PlayBuffAction(Shared<BuffData> data);
  void EndBuff(Shared<BuffData> data, bool remove, bool update);
  void EndBuffAction(Shared<BuffData> data);
  // Restarts their routines and effects.
  void RefreshBuffs();
  void ClearBuffs();
  void MoveRun(Vec3 dir, float duration);

  std::vector<Shared<BuffData>> Buffs;
  // The shield's tick and the stun's end lie with what every step reads (Battle); the shield's own handle, which few
  // steps read, does not.
  LifeRef<::Shield> Shield;

  // ---- Stats: never cached ----

  virtual std::string FireTypeID() const { return {}; }
  virtual std::string CombatRangeID() const { return {}; }
  virtual std::string CombatTypeID() const { return {}; }
  virtual void UpdateFireType();
  // Hands the stats to whatever keeps a copy: the magazine, the shield, the path agent and, unless `init`, MaxHP.
  virtual void UpdateStat(bool init, bool equip);
  virtual void UpdateRange() {}
  void UpdateOptionValues();
  void UpdateHP(bool full, bool update) { SetHP(GetHP(), full, update); }

  // The sum of one kind of bonus over all its sources. T is float, or int, rounded with halves to even.
  template <class T>
  T GetValue(eOptionType optionType, IgnoreValues ignoreValues = {}) const;
  virtual bool HasValue(eOptionType optionType) const;
  virtual float GetBuffValue(eOptionType optionType) const;
  virtual std::vector<OptionData> GetBuffOptions() const;
  // The sources that a subclass adds.
  virtual float GetEtcValue(eOptionType /*optionType*/, IgnoreValues /*ignoreValues*/) const { return 0; }
  virtual std::vector<OptionData> GetEtcOptions() const { return {}; }

  virtual int GetHP() const;
  virtual float GetHPRatio() const { return 0; }
  virtual int GetDamage() const;
  virtual float GetDamageBonus() const;
  virtual float GetControl() const;
  virtual float GetAimPenalty() const { return AimPenaltyValue; }
  // World units a second.
  virtual float GetMobility() const;
  // 0 is normal.
  virtual float GetMobilityRate() const;
  virtual float GetFireMoveSpeed() const;
  virtual float GetDefense() const;
  // Damage is multiplied by 1 + this, so protection is negative.
  virtual float GetDamageReduction() const;
  virtual float GetHeadShotDamage() const;
  virtual float GetHeadShotDefense() const;
  // Seconds between attacks.
  virtual float GetFireRate() const;
  virtual float GetFireRateRatio() const;
  // Hundredths of a world unit.
  virtual float GetRange() const;
  virtual float GetAddRange() const;
  virtual float GetProjectileSpeed() const;
  virtual float GetResistKnockBack() const;
  virtual float GetResistStrongHit() const;
  virtual float GetStatusEffectResist() const;
  virtual float GetBlockPointDP() const;
  virtual int GetBlockPointMax() const;
  virtual float GetBlockPointRecovery() const;
  virtual float GetReloadTime() const;
  virtual int GetMagazine() const;

  Shared<const FireTypeInfo> FireTypeData;
  Shared<const BustTypeInfo> BustTypeData;
  bool IsAutoBust = false;                       // it has a fire type, and that has no bursts
  OrderedMap<eOptionType, float> OptionDataDic;  // as of the last UpdateStat

  // ---- Colour ----

  // Replaces that layer's colour, for that long.
  void SetColor(Rgba c, int layer, float duration);
  // Shows the colour; the alpha is left to fades and blinks.
  virtual void SetColor(Rgba c);
  // White, or black for a monster hidden by the night.
  void SetBaseColor(Rgba c, bool force);
  void UpdateCharColor();
  void ResetCharColor();
  void Fade(float from, float to, float duration, Callback<> callback = {});
  void SetFlip(bool flip) override;

  std::map<int, CharColor> ColorDic;
  Rgba BaseColor = Rgba::White;

  // ---- Skeleton: clips, slots and events ----

  float Alpha() const override;
  void SetAlpha(float alpha) override;
  std::string DefaultSkin() const override;
  std::string DefaultSkinHead() const override;
  virtual int AnimTrackBase() const { return 0; }
  virtual int AnimTrackAim() const { return 1; }
  virtual int AnimTrackPlay1() const { return 2; }
  virtual int AnimTrackPlay2() const { return 3; }
  virtual int AnimTrackPlay3() const { return 4; }
  virtual int AnimTrackPlay4() const { return 5; }
  virtual std::string AnimLayer() const { return {}; }
  virtual bool HasAnimLayer() const { return !AnimLayer().empty(); }
  virtual void InitAnim();
  using AnimObject::LoadAnim;
  virtual void LoadAnim();
  virtual bool LoadAnim(Shared<const SkeletonInfo> skeletonInfo);
  virtual void SetupAnim(Ref<SceneNode> root, Shared<const SkeletonInfo> skeletonInfo);
  virtual Ref<SceneNode> SpawnBone(Ref<SkeletonView> anim, std::string_view path, Ref<SceneNode> root, FollowMode mode);
  virtual void LoadAimAxis(float height);
  virtual void UpdateAnimBase();
  virtual std::vector<Shared<const AnimInfo>> GetAnimDatas() const;
  virtual void CheckAnimClip(Shared<ItemData> pre, Shared<ItemData> cur);
  virtual bool lsChangedAnimCategory();
  virtual bool UpdateAnimCategory();
  virtual bool SetAnimCategory(eAnimCategory animCategory);
  virtual eAnimClipType GetClip_Idle() const { return eAnimClipType::Idle; }
  virtual eAnimClipType GetClip_Run() const { return eAnimClipType::Run; }
  virtual eAnimClipType GetClip_Die() const { return eAnimClipType::Die_01; }
  virtual void EnableSlot(eSlotType slotType, bool enabled);
  virtual void SetSlot(eSlotType slotType, std::string_view attachment);
  virtual void SetAnimSprite(eSlotType slotType, std::string_view spriteName, std::string_view scName);
  virtual void LoadEvent();
  void OnEvent(Shared<TrackEntry> trackEntry, const std::string& eventName) override;
  // True when the event is left for an override to handle.
  virtual bool OnEvent(const std::string& eventName);

  eAnimCategory AnimCategory = eAnimCategory::None;
  Ref<SceneNode> Node_Head;  // these three follow the bones, and carry the hit boxes
  // The aim, which a step that moves or fires reads whole, and the path agent (Movement), which a step on a path reads
  // each frame: declared between the bones' nodes so that the three handles lie on one line, where they lay on three.
  Ref<SceneNode> Aim;      // the weapon points at this
  Ref<SceneNode> AimAxis;  // and turns about this
  Ref<CharPathfinder> Pathfinder;
  Ref<SceneNode> Node_BodyT, Node_BodyB;
  Shared<RigSkin> MySkin;
  // The clips' names by kind. Looked up by every moving character every frame, so kept sorted by kind in one short
  // array with each name beside it in another, which a lookup reads where a tree would chase a node a step.
  struct ClipsByKind {
    std::vector<eAnimClipType> Kinds;
    std::vector<std::string> Names;
    // The kind last found already playing, where, and the skeleton's count of changes to its tracks then: until that
    // count moves the track shows the same entry, so asking for the kind again there is settled without reading its
    // name or the tracks. Rebuilding the table forgets it.
    Ref<SkeletonView> PlayingOn;
    eAnimClipType PlayingKind{};
    int PlayingTrack = -1;
    uint64_t PlayingSince = 0;
  };
  ClipsByKind AnimClipDic;
  OrderedMap<eSlotType, Shared<const CharSlotInfo>> AnimSlotDic;
  std::vector<Shared<const FlipSlotInfo>> FlipSlotDatas;
  std::map<std::string, Callback<>, std::less<>> EventDic;
  std::map<eCharPointType, Ref<SceneNode>> PointDic;

  // ---- Equipment ----

  virtual int CurWeaponSlot() const { return WeaponSlotInHand; }
  virtual void SetCurWeaponSlot(int slot) { WeaponSlotInHand = slot; }
  virtual eGenderType Gender() const;
  virtual void InitItemData();
  virtual void LoadItemData() {}
  virtual void UpdateItemData();
  virtual void UpdateItem(Shared<ItemData> item);
  virtual void UpdateWeaponParts(Shared<ItemData> weapon);
  virtual void SetWeapon(Shared<ItemData> item);
  virtual void SetShield(Shared<ItemData> item);
  virtual void SetPart(Shared<ItemData> item);
  virtual void UpdateHead();
  virtual void UpdateHeadScope();
  virtual void SetHeadScope(bool on);
  virtual void SetHeadStyle(bool isHelmet);
  virtual void UpdateArmor();
  virtual void UpdateBackpack();
  virtual void UpdateGloves();
  virtual void UpdateShoes();
  virtual void UpdateLightPoint();
  virtual void SwapWeapon(float coolTime);
  virtual void EquipItem(Shared<ItemData> item, int slot);
  virtual void UnequipItem(Shared<ItemData> item, bool update);
  virtual void EquipPart(Shared<ItemData> item, int weaponSlot);
  virtual void UnequipPart(Shared<ItemData> item, int weaponSlot, bool update);

  std::vector<Shared<ItemData>> EquipedItems;                 // all but the tuning parts
  std::map<int, std::vector<Shared<ItemData>>> EquipedParts;  // by weapon slot
  float MuzzleOffset = 0;                                     // along the shoot point's x axis

  // ---- Movement ----

  void SetPos(Vec3 pos) override;
  // Keeps it inside MoveRect.
  virtual void AdjustPos();
  virtual float MobilityRate() const;
  // Whether knock-backs run in the physics step.
  virtual bool IsFixedFrame() const { return false; }
  virtual void SetFollower(const std::map<int, Vec2>& points, int followerCount);
  virtual Vec2 FollowPoint() const;
  virtual Vec3 PrevFollowPoint() const;
  virtual Vec2 FollowDir() const;
  virtual void LoadPathfinder();
  virtual void StartMove();
  virtual void ResetMove();
  virtual void StopMove();
  virtual void ChangeMoveDir(Vec2 /*newDir*/) {}
  virtual void UpdateMoveAniSpeed() {}
  virtual void Look(Vec3 /*dir*/) {}
  // The direction bent along the wall that it would run into.
  virtual Vec3 CalulatorDir(Vec3 dir);
  virtual void PlayRunAni();
  virtual Routine _MoveAI(KeyCurve curve, Vec3 dir, Callback<> afterMove);
  virtual Routine _Dash(Vec3 dir);
  virtual void EndDashPos(Vec3 /*dir*/) {}
  virtual void EndDash(Vec3 dir);
  virtual void UpdateKnockbackMove(Vec3 dir, float power);
  virtual void PlayMoveSound() {}
  virtual void StopMoveSound() {}

  static PerRun<Rect2> MoveRect;
  static PerRun<Rect2> SpawnRect;
  bool UsePathfinder = false;      // the agent itself lies beside the aim (Body)
  float MobilityReverseValue = 0;  // lost by turning round at a run
  float SlowRate = 0;              // lost to the ground
  std::map<int, Vec2> FollowerPoints;
  int FollowerCount = 0;
  LifeRef<BaseChar> FollowOwner;
  int FollowIndex = -1;

  // ---- Body: what the skeleton, equipment and movement above are made of ----

  // Clips by their kind. A kind that the current category lacks has no name, and playing it does nothing.
  std::string GetAnimClip(eAnimClipType clipType) const;
  // The same in place, or null; good until the table is rebuilt.
  const std::string* FindAnimClip(eAnimClipType clipType) const;
  bool HasAnimClip(eAnimClipType clipType) const;
  using AnimObject::Play;
  using AnimObject::PlayForce;
  using AnimObject::PlayOnce;
  void Play(eAnimClipType clipType, int layer, bool loop, float mixDuration);
  void PlayForce(eAnimClipType clipType, int layer, bool loop, float mixDuration);
  void PlayOnce(eAnimClipType clipType, int layer, float mixDuration, float delay);
  // Rebuilds the clip table if the category has changed.
  void UpdateAnimClip();
  // The first clip given for a kind stays.
  void AddAnimClip(eAnimClipType clipType, const std::string& clipName);

  // For a point that it lacks: its own node with `def`, else none.
  Ref<SceneNode> GetPoint(eCharPointType type, bool def) const;
  void AddPoint(Ref<SceneNode> root, std::string_view bonePath, eCharPointType pointType);
  void AddGunShootPoint(Ref<SceneNode> root, std::string_view bonePath, eCharPointType gunType,
                        eCharPointType shootType, eCharPointType shellType, Vec3 shootPos);
  // A weapon part's bone, which goes where its point is put.
  void AddTurningPartPoint(eCharPointType gunType, eCharPointType partType, std::string_view boneName);

  void LoadAnimSlot();
  void UpdateAnimSlot();
  void UpdateFlipSlot();
  Shared<const CharSlotInfo> GetSlotData(eSlotType slotType) const;
  std::string GetSlotName(eSlotType slotType) const;
  std::string GetSlotAttachment(eSlotType slotType) const;
  void ResetAnimSprite(eSlotType slotType) { SetAnimSprite(slotType, {}, {}); }
  bool IsShowMainWeapon() const;
  // What a woman's skins ("_F") and sprites ("_f") end in.
  std::string GetGenderResource(bool toUpper) const;
  // For tools: shows a rig with no rows behind it.
  void SetByTool(Shared<const Rig> asset);
  void LoadToolAnim(Shared<const Rig> asset);

  // The lists alone: these change neither looks nor stats. Items are told apart by their keys.
  void AddItem(Shared<ItemData> item);
  void DelItem(Shared<ItemData> item);
  void AddPart(Shared<ItemData> item, int weaponSlot);
  void DelPart(Shared<ItemData> item, int weaponSlot);
  void AddParts(const std::vector<Shared<ItemData>>& items, int weaponSlot);
  void DelParts(int weaponSlot) { EquipedParts.erase(weaponSlot); }
  const std::vector<Shared<ItemData>>& GetParts(int weaponSlot) const;
  Shared<ItemData> GetPart(eTuningPartSlot partSlot, int weaponSlot) const;
  Shared<ItemData> GetItem(int64_t key) const;
  bool IsEquiped(int64_t key) const;
  bool IsEquiped(eItemType type, int slot) const;
  bool IsEquipedPart(int64_t key, int weaponSlot) const;
  bool IsEquipedPart(eItemSubType subType, int weaponSlot) const;
  int GetCurWeaponSlot() const { return CurWeaponSlot(); }
  bool TryGetItemResource(eItemType type, int slot, std::string& resource) const;

  // What counts towards the stats: the clothes, then the weapon in hand, its parts and its shield. An item that is
  // worn out gives no options.
  std::vector<Shared<ItemData>> GetEquipedItems() const;
  // Calls `visit` with each of GetEquipedItems, in its order, without gathering them.
  template <class Visit>
  void VisitEquipedItems(Visit&& visit) const;
  float GetEquipedValue(eOptionType optionType) const;
  std::vector<OptionData> GetEquipedOptionDatas() const;
  float GetBulletValue(eOptionType optionType) const;
  std::vector<OptionData> GetBulletOptions() const;
  bool IsDurabilityPenalty(eItemType type) const;

  // Looks. `isMain` says that the item belongs to the weapon slot in hand.
  void SetAnimSprite(Shared<ItemData> item, bool isMain);
  void SetAnimSprite(Shared<ItemData> part, Shared<ItemData> weapon);
  void ResetAnimSprite(Shared<ItemData> item, bool isMain, eWeaponHandType handType);
  // Takes off the look of an item that has left the list.
  void ResetItemAnim(Shared<ItemData> item, bool update);
  void ResetBodyWeapon();
  void SetBaseWeaponPart(Shared<ItemData> weapon, eTuningPartSlot partSlot);
  void UpdateWeaponAccPos();
  void UpdateMuzzlePos();
  // `pos` is that of a weapon that points right.
  static void SetAccPos(Ref<SceneNode> acc, Vec3 pos);
  bool UseMuzzle() const;
  void UpdateHand();
  void UpdateSkin();

  Ref<SceneNode> GetLaserPoint() const;
  void UpdateLaserPoint();
  void ResetLaserPoint();
  void ResetLightPoint();
  // The laser and the light show only while the weapon does.
  void UpdateShowPoint();

  static void SetMoveRect(const Rect2& bgMoveRect);
  // The place in this leader's formation, turned the way it faces.
  Vec2 GetFollowerPoint(int index) const;
  void SetFollow(Ref<BaseChar> owner, int index);
  void UnFollow();
  bool IsFollowAway(float length, Vec2 followPoint) const;
  bool IsFollowAway(float length) const { return IsFollowAway(length, FollowPoint()); }
  void SetSlowRate(float rate) { SlowRate = rate; }
  // With a target it faces that, whichever way it goes.
  void UpdateMoveFlip(float dirX, bool lockFlip);
  // Walks there round the obstacles.
  void MoveAI(Vec3 pos);
  // These go straight, sliding along walls. The curve is the speed over time.
  void MoveAI(const KeyCurve& curve, Vec3 dir, Callback<> afterMove = {});
  void MoveDash(Vec3 dir);
  // `power` is the distance.
  void Knockback(Vec3 dir, float power, float playTime);
  void StopKnockback();
  void EndRun();
  Routine _MoveAI(Vec3 pos);
  Routine _MoveRun(Vec3 dir, float duration);
  Routine _Knockback(Vec3 dir, float power, float playTime);

 private:
  Routine TurnAim(Ref<SceneNode> node, Vec3 offset, bool checkFlip, float delay);
  Routine RunAtkLoop(float duration, bool force, std::function<Vec3()> getLook);
  Routine ShowReload(eAnimClipType clipType, std::string sound, float reloadTime, int emptyAmmo);
  Routine FinishReloadAI(float reloadTime);
  Routine Blink();
  Routine Recover(int value, int loop, float tick);
  Routine ReelFromBrokenShield();
  Routine RunBuff(Shared<BuffData> buff);
  Routine ExpireColor(int layer, float duration);
  void EndAllStuns();
  void EndExpiredStun();
  void DropActions();
  void Park();
  void ForgetLife();
  void EndBlink();
  void CancelReloadAI();
  int AmmoAfterReload() const;

  RoutineHandle Blinking;
  int OwnLevel = 1;
  int WeaponSlotInHand = 0;
};
