#pragma once

#include "combat/BaseChar.h"

class AimDialog;
class TeamDialog;
class UserChar;
struct ActiveSkillInfo;
struct CharInfo;
struct WeaponLvInfo;

// A character of the player's squad, bound to its saved record, which it reads and writes in place. The leader (team
// slot 1) picks the target and is otherwise driven by the controls; the members keep formation, and fire when it does.
// A member out of HP falls injured, and the leader's fall is the game over.
//
// The body is split by topic, a file to each section below (TeamChar.Fire.cpp).
class TeamChar : public BaseChar {
 public:
  // ---- Life in the world ----

  void SetByData(Shared<UserChar> data);
  void Init() override;
  void InitChar() override;
  void LoadDialog() override;
  void Remove() override;
  virtual void RemoveMinimap();
  void DestoryAttached() override;
  void OnUpdate() override;

  // 0 is out of the squad.
  int TeamSlot() const;
  void SetTeamSlot(int slot);
  bool IsLeader() const override { return TeamSlot() == 1; }
  bool IsMember() const override { return TeamSlot() > 1; }
  bool IsEnemy() const override { return false; }
  eMonsterCamp Camp() const override { return eMonsterCamp::PC; }
  std::string CharID() const override;
  float Scale() const override;
  float Radius() const override { return BaseChar::Radius() * Scale(); }
  float Height() const override { return BaseChar::Height() * Scale(); }
  float ShadowScale() const override { return 1.5f; }
  void SetScale(float scale) override;

  std::string AnimLayer() const override { return "MainChar"; }
  void SetupAnim(Ref<SceneNode> root, Shared<const SkeletonInfo> skeletonInfo) override;
  bool lsChangedAnimCategory() override;
  void LoadEvent() override;
  using BaseChar::OnEvent;
  bool OnEvent(const std::string& eventName) override;
  // Ends the gathering clip.
  void Stop4() { Stop(AnimTrackPlay4(), 0.1f); }

  Shared<UserChar> UserCharData;
  Shared<const CharInfo> CharData;
  Ref<::TeamDialog> TeamDialog;  // the name plate
  Ref<::AimDialog> AimDialog;    // shown for the leader only
  bool IsFishing = false;

  // ---- Equipment and its wear ----

  int CurWeaponSlot() const override;
  void SetCurWeaponSlot(int slot) override;
  void LoadItemData() override;
  void UpdateItemData() override;
  // Puts the looks of what it holds back on, after something was equipped or taken off.
  void ReloadItemSprite();
  void SetWeapon(Shared<ItemData> item) override;
  // Reads the weapon's parts afresh from the inventory.
  virtual void FindWeaponParts(Shared<ItemData> weapon);
  void UnequipItem(Shared<ItemData> item, bool update) override;
  void SwapWeapon(float coolTime) override;
  void SetHeadScope(bool on) override;
  virtual void UpdateItemDurability();
  float GetOptionDurabilityRate(eItemType itemType) const;

  float BreakShieldTime() const override { return 1.5f; }
  void UpdateShield() override;
  float GetBlockPoint() const override;
  void SetBlockPoint(float point) override;
  void StartBreakShield() override;
  void DropBrokenShield(Shared<ItemData> shieldItem) override;

  float DurabilityUpdateTime = -1;  // of the next wear; negative for none
  float DurabilityRateA = 0;        // the share added to the wear of gear
  float DurabilityRateW = 0;        // and of weapons
  float ChangeWeaponEndTime = 0;    // the controls allow no swap until then
  bool IsOnHeadScope = false;       // the leader's night vision is on

  // ---- Stats ----

  std::string FireTypeID() const override;
  void UpdateStat(bool init, bool equip) override;
  void UpdateRange() override;
  void UpdateWeaponLevel();
  // The main weapon's targeting range, in world units.
  float SearchRadius() const;
  float GetExpRatio() const;
  float GetBuffValue(eOptionType optionType) const override;
  OrderedMap<eOptionType, float> GetAddBuffValue() const override;
  float GetEtcValue(eOptionType optionType, IgnoreValues ignoreValues) const override;
  std::vector<OptionData> GetEtcOptions() const override;
  float GetControl() const override;
  float GetMobility() const override;
  float GetMobilityRate() const override;
  float MobilityRate() const override;
  float GetFireRateRatio() const override;

  Shared<const WeaponLvInfo> WeaponLvData;  // its mastery of the main weapon

  // ---- Thinking: the leader's target, and the members' formation and fire ----

  void UpdateFindTarget();
  // Takes the nearest enemy in view and in range. False when there is none.
  bool Find();
  void SetTarget(Ref<BaseObject> target) override;
  void UpdateState() override;
  void UpdateBattle() override;
  // Closes in to Combat_Range.
  void UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) override;
  void UpdateCombatRange();
  void UpdateAtk();
  void UpdateMove();
  void UpdateUpSpeed();
  void SetUpSpeed(bool active);

  float FindTargetTime = 0;  // of the last search
  bool IsLook = false;       // it aims as the leader does, for want of a target
  bool IsUpSpeed = false;    // it is catching up
  float UpSpeed = 1.15f;
  float MobilityRatio = 1;  // UpSpeed while catching up
  bool First_Action = false;
  float Combat_Range = 0;

  // ---- Movement ----

  // Whether the squad's formation lets it move.
  bool IsMoveAble() const;
  // One frame of steered movement. With a `movePower` below 0.5 a member keeps the leader's pace.
  virtual void Move(Vec3 dir, float movePower, bool useAni, bool lockFlip);
  void StartMove() override;
  void StopMove() override;
  void ChangeMoveDir(Vec2 newDir) override;
  void EndDashPos(Vec3 dir) override;
  void AdjustPos() override;
  // Faces and aims that way, unless it has a target.
  void Look(Vec3 dir) override;
  // Keeps the aim 30 degrees off the vertical.
  Vec3 GetLookDir(Vec3 lookDir) const;

  // On slippery ground it slides on after a move.
  void SetSlide(bool enabled) { EnableSlide = enabled; }
  void SetSliding(Vec3 dir, float value, float power);
  void ResetSlide();
  void UpdateSlide();
  // Drops in by parachute, to where it stands now.
  Routine _MoveFall();

  bool EnableSlide = false;
  Vec3 SlidingDir{};       // the slide's velocity
  float SlidingPower = 1;  // how fast that dies away
  Vec3 MoveStartPos{-Math::Infinity};

  // ---- Fire: shots, ammunition, grenades and the active skill ----

  bool Atk(bool force) override;
  void AtkFail() override;
  void UpdateAtkAim(bool force) override;
  bool FireBullet() override;
  void OnHited(Ref<BaseObject> hited) override;
  // Only the leader shakes the camera.
  void PlayCamShake(float power, float duration) const;
  void SpendBullet(const std::string& bulletID) override;
  // That bullet while any are left; then the weapon goes back to the endless one.
  std::string ConfirmBulletID(const std::string& bulletID) override;
  eTracerType GetTracerType(const std::string& bulletID) const override;
  using BaseChar::Reload;
  void Reload(eAnimClipType clipType, const std::string& sound, float reloadTime, int emptyAmmo) override;
  void EndReload(bool success) override;
  // An empty magazine starts the reload.
  void SetAmmo(int ammo);

  void FireGrenade();
  // Replaces a throw that is still waiting, whose callback then never runs.
  void FireThrow(Shared<FireData> throwData, int damage, float delay, Callback<> callback = {});
  // False while it cools down, or when it cannot be paid for.
  bool PlayActiveSkill();
  bool ConfirmActiveSkill(Shared<const ActiveSkillInfo> data) const;
  void UpdateActiveSkill();

  bool IsPressShoot = false;  // set by the controls: the squad fires, and the leader is not reloading

  // ---- Health: damage, healing and injury ----

  using BaseChar::OnDamage;
  bool OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) override;
  // A hit interrupts gathering and fishing.
  void CheckInteraction();
  void OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) override;
  void OnChangedHP() override;
  void OnHeal(Shared<const ItemInfo> data, int quality) override;
  int CalRecoveryHP(Shared<const ItemInfo> data, int quality) const override;
  float GetRecoveryRatio(Shared<const ItemInfo> data) const override;
  void SetInjuryType(eInjuryType type) override;
  void PlayInjury() override;
  bool OnRevive(float hpRate, float invincibleTime, float mixDuration) override;

  // ---- Event areas ----

  // The gate, door or injury marker that it stands on, if any.
  Ref<SceneNode> FindEventArea() const;
  // For the leader, when it stops: starts the timed action of that area.
  void OnEventArea();

 private:
  // The tutorial's first steps, in which the leader limps.
  static bool IsWeakness();
  void Say(std::string_view lineGroup);
  void MarkTarget(Ref<BaseObject> target);
  void ShowBareLimbs();
  void FollowFormation();
  float SecondWindBonus() const;
  void ShowSkill(const ActiveSkillInfo& skill);
  void FireSkillWeapon(const ActiveSkillInfo& skill);
  Routine Throw(Shared<FireData> throwData, int damage, float delay, Callback<> callback);

  LifeRef<BaseObject> MarkedTarget;  // the one that was told it is the leader's target
};
