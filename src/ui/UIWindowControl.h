#pragma once

#include "ui/framework/UIWindow.h"

class GuiImage;
class GuiLabel;
class InteractionObj;
class MobileJoystick_UI;
class TeamChar;
class UIControlFillButton;
class UIItemControlFishing;
class UIItemControlTeam;
class UIItemControlTeamInventory;
class UIItemFireTypeSetting;
class UIItemFormationSetting;
class UIItemTacticalBtn;
class UserNPC;
struct FormationInfo;

// What the action button does now.
NAMED_ENUM(eControlType, Shoot, Interaction, Fishing_Casting, Fishing, Fishing_Catch);

// The touch panel of the field, over the world while the squad is in a zone: the stick, the action button (fire,
// interact or fish), reload and grenade, the two formation skills, the weapon change, a card per squad member, a
// button per tactical unit, and three pop-out panels. Each frame it reads the stick and the action button and drives
// the leader. While the leader fishes, the fishing panel stands in for the combat panel.
class UIWindowControl : public SingletoneWindow<UIWindowControl> {
 public:
  static void Describe(Schema<UIWindowControl>& schema);

  static Ref<TeamChar> LeaderInst();
  static void SetEnable(bool value);
  // The inventory's change of an item.
  static void UpdateItem(const std::string& itemID);

  void OnEnabled() override;
  void OnDisabled() override;
  void Show() override;
  using UIWindow::Show;

  // The template's controls.
  void OnControl(bool pressed);
  void OnReload();
  void OnGrenade();
  void OnMassedFire();
  void OnSpeed();
  void OnChangeWeapon();
  void OnChangeWeaponDisable();
  void OpenFormation();
  void CloseFormation();
  void OpenFireType();
  void CloseFireType();
  void CloseTeamInventory();
  void OnTutorial();
  void OnCombat() { SetMode(true); }
  void SetControl(eControlType controlType, bool force);
  void RefreshControl();

  // Whether the squad fires: the button is held, or auto fire is on and the leader has a target.
  bool ConfirmPressShoot() const;
  void Reload(bool force);
  void StopReload();
  bool IsReload() const;
  void UpdateAmmo();
  void UpdateGrenade();
  void UpdateCP();
  void UpdateTeams();
  void UpdateTeam(const std::string& charID);
  void UpdateTeamBuff(const std::string& charID);
  void UpdateTeamBuff();
  void UpdateInjury(const std::string& charID);
  void PlayLevelUp(const std::string& charID);
  void SetTeamHighlight(bool active);
  void UpdateTacticals();
  void UpdateTacticalDesc();
  void UpdateTacticalDesc(const Shared<UserNPC>& npc);
  void UpdateTutorial();
  void UpdateChangeWeapon();
  void PlayWorldCooltime();
  void ShowTeamInventory(bool show, bool sound, Ref<TeamChar> c);
  void OnFishing(const std::string& npcID);
  // With `restSeconds`, the fishing button takes no press for that long: a player still tapping to reel reads the
  // result before the next cast.
  void EndFishing(float restSeconds = 0);
  void StopFishing();
  bool IsFishing() const { return static_cast<bool>(FishingObj); }
  void SetMode(bool combat);
  float GetGrenadeDuration() const;

  void EachFrame() override;
  void AfterFrame() override;

  Ref<MobileJoystick_UI> MoveCtrl;
  Ref<SceneNode> Combat;
  Ref<UIItemControlFishing> Fishing;
  Ref<UIControlFillButton> ReloadBtn, GrenadeBtn, MassedFireBtn, SpeedBtn;
  Ref<SceneNode> Disable_MassedFireBtn, Disable_SpeedBtn;
  Ref<GuiLabel> AmmoText, GrenadeText;
  Ref<SceneNode> ControlBtn;
  Ref<GuiImage> ControlIcon;
  Ref<SceneNode> FormationOpen, FormationClose;
  Ref<UIItemFormationSetting> FormationSetting;
  Ref<SceneNode> Disable_FormationOpen;
  Ref<SceneNode> FireTypeOpen, FireTypeClose;
  Ref<UIItemFireTypeSetting> FireTypeSetting;
  Ref<UIItemControlTeamInventory> TeamInventory;
  std::vector<Ref<UIItemControlTeam>> ItemTeams;
  Ref<UIControlFillButton> WPChange;
  Ref<SceneNode> WPChangeDisable;
  std::vector<Ref<UIItemTacticalBtn>> Tacticals;
  eControlType CurControlType = eControlType::Shoot;
  Shared<const FormationInfo> MassedFireData, SpeedData;
  bool Enabled = false;       // input is read only while on
  bool IsPressShoot = false;  // the action button is held to fire
  bool IsTapShoot = false;    // a press to fire that has not yet made its shot, however soon it was let go
  bool IsPressed = false;     // the action button was down at its last press or release
  bool IsShowInteractionPopup = false;
  float ChangeWPCooltime = 3;
  float Power = 0;  // 1 after a frame in which the stick moved the leader, 0 once it stopped
  Ref<InteractionObj> FishingObj;
  float FishingRestUntil = 0;  // game-clock time before which the fishing button is Fishing_Catch and takes no press

 private:
  // What the leader stands by and may act on, if anything.
  static Ref<InteractionObj> NearObj();
  void UpdateMove();
  void UpdateMoveTest();
  void CheckLoading();
  void UpdateShoot();
  void UpdateControl();
  void CloseInteractionPopup();
  bool OnControlBtn(Ref<UIControlFillButton> btn, float duration, ::Callback<> callback);
  void EndReload();
  void UseFormationSkill(const Shared<const FormationInfo>& row, Ref<UIControlFillButton> own,
                         Ref<UIControlFillButton> other);
  void EnableBtns(bool value);
  void InitBtns();
  void InitTeams();
  void InitTactical();
  void InitDatas();

  bool IsTeamsGathered = false, IsTacticalsGathered = false;
};
