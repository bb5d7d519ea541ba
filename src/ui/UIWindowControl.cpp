/*
 * Turns touch input into the leader's actions and keeps the action button in step with what
 * surrounds him. Show sets up the panels, gathers the cards and buttons once and fills them in.
 * After that EachFrame moves the leader, then fires, then picks the button's type, and AfterFrame
 * refreshes the ammo. CurControlType is the link between the steps: UpdateControl sets it, and
 * UpdateShoot reads it on the next frame. Fishing swaps the combat panel for the fishing one and
 * holds off stick movement until EndFishing clears FishingObj.
 */
#include "ui/UIWindowControl.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "combat/body/CharPathfinder.h"
#include "data/common/SpriteInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/weapons/FireTypeInfo.h"
#include "engine/gui/GuiImage.h"
#include "foundation/Extension.Gui.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "player/GameUtil.Squad.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/story/MissionManager.h"
#include "player/story/UserTutorial.h"
#include "ui/ChatDialog.h"
#include "ui/controls/MobileJoystick_UI.h"
#include "ui/controls/TouchUtil.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlFishing.h"
#include "ui/controls/UIItemControlTeam.h"
#include "ui/controls/UIItemControlTeamInventory.h"
#include "ui/controls/UIItemFireTypeSetting.h"
#include "ui/controls/UIItemFormationSetting.h"
#include "ui/controls/UIItemTacticalBtn.h"
#include "world/GameTimeManager.h"
#include "world/GameUtil.World.h"
#include "world/GateManager.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"

REGISTER_COMPONENT(UIWindowControl);

namespace {

constexpr float kAttackDelayAfterInteraction = 0.1f;
constexpr float kIconSize = 90;

}  // namespace

void UIWindowControl::Describe(Schema<UIWindowControl>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(MoveCtrl, Combat, Fishing, ReloadBtn, GrenadeBtn, MassedFireBtn, SpeedBtn, Disable_MassedFireBtn,
         Disable_SpeedBtn, AmmoText, GrenadeText, ControlBtn, ControlIcon, FormationOpen, FormationClose,
         FormationSetting, Disable_FormationOpen, FireTypeOpen, FireTypeClose, FireTypeSetting, TeamInventory, WPChange,
         WPChangeDisable);
  OPERATIONS(OnControl, OnReload, OnGrenade, OnMassedFire, OnSpeed, OnChangeWeapon, OnChangeWeaponDisable,
             OpenFormation, CloseFormation, OpenFireType, CloseFireType, CloseTeamInventory, OnTutorial, OnCombat);
}

Ref<TeamChar> UIWindowControl::LeaderInst() { return CharManager::LeaderInst(); }

Ref<InteractionObj> UIWindowControl::NearObj() {
  return InteractionManager::IsValid() ? InteractionManager::Inst()->NearObj : Ref<InteractionObj>();
}

// The reload button's fill is itself the reload state, with no separate flag. Without a button
// this reads as not reloading.
bool UIWindowControl::IsReload() const { return ReloadBtn && ReloadBtn->IsFilling(); }

// ---- The window ----

void UIWindowControl::Show() {
  UIWindow::Show();
  SetMode(true);
  // The option is read each time the stick calls this, so a changed setting does not need the
  // window to be shown again.
  if (MoveCtrl) MoveCtrl->FixedFunc = [] { return USER::Option()->IsFixJoystick; };
  if (FormationSetting) FormationSetting->Init();
  if (FireTypeSetting) FireTypeSetting->Init();
  InitBtns();
  InitTeams();
  InitTactical();
  InitDatas();
  UpdateAmmo();
  UpdateGrenade();
  // Called directly and not through SetControl, which would return early if the type had not
  // changed and leave the icon undrawn.
  RefreshControl();
  UpdateTutorial();
}

void UIWindowControl::OnEnabled() {
  UIWindow::OnEnabled();
  UpdateChangeWeapon();
}

void UIWindowControl::OnDisabled() {
  UIWindow::OnDisabled();
  if (MoveCtrl) MoveCtrl->ResetMoveTouch();
  // Hidden while the action button is held (the back key, a popup), the window never hears its release: without this
  // the squad would go on firing by itself.
  IsPressShoot = IsTapShoot = false;
  IsPressed = false;
}

void UIWindowControl::SetEnable(bool value) {
  const Ref<UIWindowControl> self = This;
  // A repeated value stops here, so the stick and buttons are not switched again. Enabled starts
  // out false, and until it is turned on EachFrame does nothing except drop a waiting tap.
  if (!self || self->Enabled == value) return;
  self->Enabled = value;
  if (self->MoveCtrl) {
    self->MoveCtrl->SetComponentEnabled(value);
    if (!value) self->MoveCtrl->ResetMoveTouch();
  }
  // Turning input off also forgets a held or waiting shot, so firing does not resume by itself
  // when input comes back.
  if (!value) self->IsPressShoot = self->IsTapShoot = false;
  self->EnableBtns(value);
}

void UIWindowControl::EnableBtns(bool value) {
  for (const Ref<UIControlFillButton>& btn : {ReloadBtn, GrenadeBtn, MassedFireBtn, SpeedBtn}) {
    if (btn) btn->EnableBtn(value);
  }
  for (const Ref<UIItemTacticalBtn>& btn : Tacticals) {
    if (btn) btn->EnableBtn(value);
  }
}

void UIWindowControl::InitBtns() {
  Util::SetActive(FormationOpen, true);
  Util::SetActive(FireTypeOpen, true);
  Util::SetActive(FormationClose, false);
  Util::SetActive(FireTypeClose, false);
  Util::SetActive(FormationSetting, false);
  Util::SetActive(FireTypeSetting, false);
  Util::SetActive(TeamInventory, false);
}

void UIWindowControl::InitTeams() {
  // std::exchange sets the flag and hands back its old value, so the cards are cleared and
  // gathered on the first call alone. Later calls go straight to UpdateTeams with the same list,
  // which keeps each card's index stable.
  if (!std::exchange(IsTeamsGathered, true)) {
    UIItemControlTeam::Clear();
    ItemTeams = GetNode().GetAllBelow<UIItemControlTeam>(Among::All);
  }
  UpdateTeams();
}

void UIWindowControl::InitTactical() {
  if (!std::exchange(IsTacticalsGathered, true)) Tacticals = GetNode().GetAllBelow<UIItemTacticalBtn>(Among::All);
  UpdateTacticals();
}

void UIWindowControl::InitDatas() {
  MassedFireData = FORMATION_INFO::Get("2001");
  SpeedData = FORMATION_INFO::Get("2002");
  UpdateCP();
}

// ---- Each frame ----

void UIWindowControl::EachFrame() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!Enabled || !leader || leader->IsSturn()) {
    IsTapShoot = false;  // a tap made while the leader cannot fire is not kept for later
    return;
  }
  // While the leader's pathfinder may move him, a touch on the screen gives the destination and
  // the stick is not read; otherwise the stick drives him.
  if (leader->Pathfinder && leader->Pathfinder->CanMove) {
    UpdateMoveTest();
  } else {
    UpdateMove();
  }
  // Shooting goes by the button type that UpdateControl settled on the frame before, since the
  // type is worked out again only afterwards.
  UpdateShoot();
  UpdateControl();
}

// After every other step of the frame, so that it shows the bullets fired in it.
void UIWindowControl::AfterFrame() { UpdateAmmo(); }

void UIWindowControl::UpdateMove() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!leader || !leader->IsUpdate || IsFishing() || !MoveCtrl) return;
  // The stick's power scales its direction, and the length of the result becomes the move power. A
  // direction of (0.6, 0.8) at power 0.5 gives (0.3, 0.4), so movePower is 0.5. A power of 0 gives
  // the zero vector and leads to the stop branch.
  const Vec2 direction = MoveCtrl->Power > 0 ? MoveCtrl->Direction * MoveCtrl->Power : Vec2();
  const float movePower = Math::Length(direction);
  if (movePower > 0) {
    Power = 1;
    leader->Move(ToVec3(direction), movePower, true, false);
    CheckLoading();
  } else if (leader->IsMoving) {
    Power = 0;
    leader->StopMove();
    if (!GateManager::IsInBounds(leader->GetNode().Position())) leader->OnEventArea();
  }
}

void UIWindowControl::CheckLoading() {
  const Ref<TeamChar> leader = LeaderInst();
  // Moving out of the bounds while a load is under way calls it off. Interactions are stopped on
  // every frame the stick moves the leader, inside the bounds or out.
  if (leader && GateManager::IsLoading() && !GateManager::IsInBounds(leader->GetNode().Position())) {
    GateManager::Stop();
  }
  InteractionManager::StopAll(true);
  IsShowInteractionPopup = false;
}

void UIWindowControl::UpdateMoveTest() {
  Vec2 touchPos;
  int fingerId = 0;
  // With no touch the leader is given no new destination, and the one from an earlier touch is not
  // withdrawn here.
  if (!TouchUtil::GetCur(touchPos, fingerId)) return;
  if (const Ref<TeamChar> leader = LeaderInst()) leader->MoveAI(Util::ScreenToWorldPoint(ToVec3(touchPos)));
}

bool UIWindowControl::ConfirmPressShoot() const {
  // The type is tested before the held button and auto fire, so neither one fires while the button
  // stands for interaction or fishing.
  if (CurControlType != eControlType::Shoot) return false;
  if (IsPressShoot) return true;
  const Ref<TeamChar> leader = LeaderInst();
  return leader && leader->IsTargetOn() && USER::Option()->IsAuto;
}

void UIWindowControl::UpdateShoot() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!leader) return;
  // A tap is pressed and let go between two frames, or before the leader may fire again: it still makes its shot.
  if (CurControlType != eControlType::Shoot || IsReload()) IsTapShoot = false;
  // A reload blocks firing even while the button is held. The leader's own flag is cleared along
  // with the attack, so both stop together.
  if ((!ConfirmPressShoot() && !IsTapShoot) || IsReload()) {
    leader->IsPressShoot = false;
    leader->StopAtk();
    return;
  }
  leader->IsPressShoot = true;
  // StopAll reports whether it ended anything. If it did, the leader waits 0.1 before attacking,
  // so the press that breaks off an interaction does not fire at once.
  if (InteractionManager::StopAll(false)) leader->SetAtkDelay(kAttackDelayAfterInteraction);
  // If Atk fails with ammo left, the tap is kept and tried again next frame. If it fails with none
  // left, the tap is dropped and a reload starts, so one tap cannot also fire after the reload.
  if (leader->Atk(false)) {
    IsTapShoot = false;
  } else if (leader->CurAmmo() == 0) {
    IsTapShoot = false;
    OnReload();
  }
}

void UIWindowControl::UpdateControl() {
  const Ref<InteractionObj> nearObj = NearObj();
  const Ref<TeamChar> leader = LeaderInst();
  eControlType type = eControlType::Shoot;
  // A held fire button or a valid target keeps the button on Shoot even beside an object, so it
  // cannot turn into an interaction in the middle of a fight.
  if (!IsPressShoot && nearObj && !(leader && leader->IsValidTarget())) {
    type = nearObj->IsFishing ? eControlType::Fishing : eControlType::Interaction;
    // If fishing ends at clock 100 with 1.5 of rest, FishingRestUntil is 101.5: at 101 the type is
    // Fishing_Catch, and from 101.5 it is Fishing again.
    if (type == eControlType::Fishing && *GameTimeManager::time < FishingRestUntil) type = eControlType::Fishing_Catch;
  }
  SetControl(type, false);
  // The button stays one to use things while the squad walks from a mission's mark to another's, or while the
  // mission beside it ends: its colour follows the mark over what it uses.
  if (type == eControlType::Interaction && ControlIcon) {
    // nearObj cannot be null here, because the type becomes Interaction only inside the branch
    // that tested it.
    ControlIcon->Color = nearObj->IsMission() ? GameColor::Mission : GameColor::Interaction;
  }
}

void UIWindowControl::SetControl(eControlType controlType, bool force) {
  // UpdateControl calls this every frame. Without the early return the icon would be set anew each
  // time and the fishing bubble would play on every frame. Passing force redraws an unchanged
  // type.
  if (CurControlType == controlType && !force) return;
  CurControlType = controlType;
  RefreshControl();
}

void UIWindowControl::RefreshControl() {
  if (!ControlIcon) return;
  switch (CurControlType) {
    case eControlType::Shoot:
      if (const auto& fireType = USER::Data()->FireTypeData) SPRITE_INFO::SetSprite(ControlIcon, fireType->Icon);
      ControlIcon->Color = Rgba::White;
      // The fishing icon is drawn off centre, so the other types that set an icon must put the
      // position back to zero.
      ControlIcon->Rect()->SetAnchoredPosition({0, 0});
      break;
    case eControlType::Interaction: {
      SPRITE_INFO::SetSprite(ControlIcon, "UI_Icon_Interaction_2");
      const Ref<InteractionObj> nearObj = NearObj();
      ControlIcon->Color = nearObj && nearObj->IsMission() ? GameColor::Mission : GameColor::Interaction;
      ControlIcon->Rect()->SetAnchoredPosition({0, 0});
      break;
    }
    case eControlType::Fishing:
      SPRITE_INFO::SetSprite(ControlIcon, "UI_Icon_W_Fishing_1");
      ControlIcon->Color = GameColor::Interaction;
      ControlIcon->Rect()->SetAnchoredPosition({-10, 10});
      if (const Ref<TeamChar> leader = LeaderInst()) {
        ChatDialog::Play(leader, ChatDialogData::CreateImage("UI_Icon_W_Fishing_1", 0.4f, Rgba::Black), {0, 0, 0});
      }
      break;
    // These two leave the icon, colour and position as the previous type set them; only the size
    // clamp below still runs.
    case eControlType::Fishing_Casting:
    case eControlType::Fishing_Catch:
      break;
  }
  Extension::ClampSize(ControlIcon, kIconSize, kIconSize);
}

// ---- Fishing ----

void UIWindowControl::OnFishing(const std::string& npcID) {
  // The object is kept for the whole session, as NearObj can change meanwhile and EndFishing must
  // give the dialog back to the same one. Holding it also makes IsFishing true, which stops
  // UpdateMove.
  FishingObj = NearObj();
  if (FishingObj) FishingObj->ShowDialog(false);
  SetMode(false);
  if (Fishing) Fishing->Play(npcID);
}

void UIWindowControl::EndFishing(float restSeconds) {
  if (FishingObj) FishingObj->ShowDialog(true);
  FishingObj = nullptr;
  // The rest is stored as a point on the game clock, not as a countdown, so nothing has to tick it
  // down. A value of 0 means no rest.
  FishingRestUntil = restSeconds > 0 ? *GameTimeManager::time + restSeconds : 0;
  SetMode(true);
}

void UIWindowControl::StopFishing() {
  const Ref<TeamChar> leader = LeaderInst();
  // This asks the leader whether he is fishing, not the window's own FishingObj, and leaves the
  // ending to the fishing panel's OnExit.
  if (leader && leader->IsFishing && Fishing) Fishing->OnExit();
}

void UIWindowControl::SetMode(bool combat) {
  Util::SetActive(Combat, combat);
  Util::SetActive(Fishing, !combat);
}

// ---- Tutorial ----

void UIWindowControl::UpdateTutorial() {
  const bool weakness = USER::Tutorial()->IsWeakness();
  // Each of the three buttons has a disabled twin, and exactly one of the pair is on, so the place
  // is never empty or doubled.
  Util::SetActive(MassedFireBtn, !weakness);
  Util::SetActive(SpeedBtn, !weakness);
  Util::SetActive(FormationOpen, !weakness);
  Util::SetActive(Disable_MassedFireBtn, weakness);
  Util::SetActive(Disable_SpeedBtn, weakness);
  Util::SetActive(Disable_FormationOpen, weakness);
}

void UIWindowControl::OnTutorial() {
  if (USER::Tutorial()->IsWeakness()) MissionManager::Inst()->ShowMonologue("SP001");
}
