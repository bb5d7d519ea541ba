#include "ui/UIWindowControl.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "combat/body/CharPathfinder.h"
#include "combat/previews/CharRTManager.h"
#include "data/common/CommonInfo.h"
#include "data/common/SpriteInfo.h"
#include "data/items/ItemInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/squad/TacticalInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/FireTypeInfo.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Extension.Gui.h"
#include "foundation/GameColor.h"
#include "foundation/GameType.h"
#include "foundation/Util.Screen.h"
#include "player/GameUtil.Squad.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "player/squad/UserCombat.h"
#include "player/story/MissionManager.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/ChatDialog.h"
#include "ui/NOTICE.h"
#include "ui/UIPopupProgress.h"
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
constexpr float kSharedSkillCoolTime = 3;

void SetShown(const Ref<SceneNode>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
  if (part) part->GetNode().SetActive(shown);
}

void ShowNotice(const std::string& text) { NOTICE::Show(text, 0, 0, NOTICE::UsualDuration); }

Ref<InteractionObj> NearObj() {
  return InteractionManager::IsValid() ? InteractionManager::Inst()->NearObj : Ref<InteractionObj>();
}

// The squad members who share the leader's lot: everyone on the field but the leader.
std::vector<Ref<TeamChar>> Teams() {
  return CharManager::IsValid() ? CharManager::Inst()->Teams : std::vector<Ref<TeamChar>>();
}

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

bool UIWindowControl::IsReload() const { return ReloadBtn && ReloadBtn->IsFilling(); }

// ---- The window ----

void UIWindowControl::Show() {
  UIWindow::Show();
  SetMode(true);
  if (MoveCtrl) MoveCtrl->FixedFunc = [] { return USER::Option()->IsFixJoystick; };
  if (FormationSetting) FormationSetting->Init();
  if (FireTypeSetting) FireTypeSetting->Init();
  InitBtns();
  InitTeams();
  InitTactical();
  InitDatas();
  UpdateAmmo();
  UpdateGrenade();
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
  IsPressShoot = false;
  IsPressed = false;
}

void UIWindowControl::SetEnable(bool value) {
  const Ref<UIWindowControl> self = This;
  if (!self || self->Enabled == value) return;
  self->Enabled = value;
  if (self->MoveCtrl) {
    self->MoveCtrl->SetComponentEnabled(value);
    if (!value) self->MoveCtrl->ResetMoveTouch();
  }
  if (!value) self->IsPressShoot = false;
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
  SetShown(FormationOpen, true);
  SetShown(FireTypeOpen, true);
  SetShown(FormationClose, false);
  SetShown(FireTypeClose, false);
  SetShown(FormationSetting, false);
  SetShown(FireTypeSetting, false);
  SetShown(TeamInventory, false);
}

void UIWindowControl::InitTeams() {
  if (!std::exchange(IsTeamsGathered, true)) {
    UIItemControlTeam::Clear();
    ItemTeams = GetNode().GetAllBelow<UIItemControlTeam>(Among::All);
  }
  UpdateTeams();
  if (GameUtil::HasProgressMission(eMissionType::ActiveSkill)) SetTeamHighlight(true);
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
  if (!Enabled || !leader || leader->IsSturn()) return;
  if (leader->Pathfinder && leader->Pathfinder->CanMove) {
    UpdateMoveTest();
  } else {
    UpdateMove();
  }
  UpdateShoot();
  UpdateControl();
}

// After every other step of the frame, so that it shows the bullets fired in it.
void UIWindowControl::AfterFrame() { UpdateAmmo(); }

void UIWindowControl::UpdateMove() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!leader || !leader->IsUpdate || IsFishing() || !MoveCtrl) return;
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
  if (leader && GateManager::IsLoading() && !GateManager::IsInBounds(leader->GetNode().Position())) {
    GateManager::Stop();
  }
  InteractionManager::StopAll(true);
  IsShowInteractionPopup = false;
}

void UIWindowControl::UpdateMoveTest() {
  Vec2 touchPos;
  int fingerId = 0;
  if (!TouchUtil::GetCur(touchPos, fingerId)) return;
  if (const Ref<TeamChar> leader = LeaderInst()) leader->MoveAI(Util::ScreenToWorldPoint(ToVec3(touchPos)));
}

bool UIWindowControl::ConfirmPressShoot() const {
  if (CurControlType != eControlType::Shoot) return false;
  if (IsPressShoot) return true;
  const Ref<TeamChar> leader = LeaderInst();
  return leader && leader->IsTargetOn() && USER::Option()->IsAuto;
}

void UIWindowControl::UpdateShoot() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!leader) return;
  if (!ConfirmPressShoot() || IsReload()) {
    leader->IsPressShoot = false;
    leader->StopAtk();
    return;
  }
  leader->IsPressShoot = true;
  if (InteractionManager::StopAll(false)) leader->SetAtkDelay(kAttackDelayAfterInteraction);
  if (!leader->Atk(false) && leader->CurAmmo() == 0) OnReload();
}

void UIWindowControl::UpdateControl() {
  const Ref<InteractionObj> nearObj = NearObj();
  const Ref<TeamChar> leader = LeaderInst();
  eControlType type = eControlType::Shoot;
  if (!IsPressShoot && nearObj && !(leader && leader->IsValidTarget())) {
    type = nearObj->IsFishing ? eControlType::Fishing : eControlType::Interaction;
  }
  SetControl(type, false);
}

void UIWindowControl::SetControl(eControlType controlType, bool force) {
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
    case eControlType::Fishing_Casting:
    case eControlType::Fishing_Catch:
      break;
  }
  Extension::ClampSize(ControlIcon, kIconSize, kIconSize);
}

// ---- Buttons ----

void UIWindowControl::OnControl(bool pressed) {
  switch (CurControlType) {
    case eControlType::Shoot:
      if (pressed && !IsPressed && NearObj()) MissionManager::Inst()->ShowMonologue("SP003");
      IsPressShoot = pressed;
      break;
    case eControlType::Interaction:
    case eControlType::Fishing:
      if (!pressed && IsPressed && !IsShowInteractionPopup) {
        IsShowInteractionPopup = true;
        GameUtil::OnInteraction(NearObj(), {this, &UIWindowControl::CloseInteractionPopup});
      }
      break;
    case eControlType::Fishing_Casting:
    case eControlType::Fishing_Catch:
      break;
  }
  IsPressed = pressed;
}

void UIWindowControl::CloseInteractionPopup() {
  IsShowInteractionPopup = false;
  if (InteractionManager::IsValid()) InteractionManager::Inst()->Popup = nullptr;
}

bool UIWindowControl::OnControlBtn(Ref<UIControlFillButton> btn, float duration, ::Callback<> callback) {
  if (!btn) return false;
  if (btn->IsFilling()) {
    GameUtil::NoticeCoolTime(btn->RemainTime());
    return false;
  }
  btn->StartFill(duration, std::move(callback));
  return true;
}

void UIWindowControl::OnReload() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!leader) return;
  if (!leader->IsFullMag()) {
    if (GameUtil::ConfirmSturn(leader)) return;
    const float reloadTime = leader->GetReloadTime();
    if (OnControlBtn(ReloadBtn, reloadTime, {this, &UIWindowControl::EndReload})) {
      leader->Reload(reloadTime);
      return;
    }
  }
  if (IsReload()) return;
  for (const Ref<TeamChar>& member : Teams()) {
    if (member && member->IsMember() && !member->IsSturn() && !member->IsFullMag()) member->ReloadAI(true);
  }
}

// Refills whichever leader and weapon are current when the fill ends.
void UIWindowControl::EndReload() {
  if (const Ref<TeamChar> leader = LeaderInst()) leader->EndReload(true);
}

void UIWindowControl::Reload(bool force) {
  if (force && ReloadBtn) ReloadBtn->ResetFill();
  OnReload();
}

void UIWindowControl::StopReload() {
  if (ReloadBtn) ReloadBtn->ResetFill();
}

float UIWindowControl::GetGrenadeDuration() const {
  const int count = std::min(static_cast<int>(Teams().size()), 4);
  return COMMON_INFO::GetValue<float>(Format("GrenadeCoolTime{0}", count));
}

void UIWindowControl::OnGrenade() {
  if (PlayData::SquadInst()->GrenadeCur() <= 0) return NOTICE::Fail(STRING::Get("TXT_NOT_ENOUGH_GRENADE"), true);
  // Nobody alive and on their feet: no throw, and no cool-down for it.
  const Ref<TeamChar> thrower = CharManager::Inst()->GetTeamCharByGrenade();
  if (!thrower) return;
  if (!OnControlBtn(GrenadeBtn, GetGrenadeDuration(), {})) return;
  thrower->PlayAtkAnim(eAnimClipType::Throw);
  thrower->FireGrenade();
}

void UIWindowControl::OnMassedFire() { UseFormationSkill(MassedFireData, MassedFireBtn, SpeedBtn); }

void UIWindowControl::OnSpeed() { UseFormationSkill(SpeedData, SpeedBtn, MassedFireBtn); }

void UIWindowControl::UseFormationSkill(const Shared<const FormationInfo>& row, Ref<UIControlFillButton> own,
                                        Ref<UIControlFillButton> other) {
  const Ref<TeamChar> leader = LeaderInst();
  if (!row || !leader || GameUtil::ConfirmSturn(leader)) return;
  const bool isMassedFire = row == MassedFireData;
  if (USER::Data()->Combat->GetCPValue(row->FormationID) < row->CombatPointMax) {
    return NOTICE::Fail(STRING::Get(isMassedFire ? "TXT_MASSED_FIRE_LACK_POINT" : "TXT_SPEED_UP_LACK_POINT"), true);
  }
  const float duration = row->Duration;
  if (!OnControlBtn(own, duration, {})) return;
  if (other) other->StartFill(duration, {});
  GameUtil::UseCP(row);
  if (isMassedFire) GameUtil::PlayMassedFire(duration);
  UIPopupProgress::Play(STRING::Get(isMassedFire ? "TXT_MASSED_FIRE" : "TXT_SPEED_UP"), GameColor::BurstBar, true,
                        duration, {this, &UIWindowControl::UpdateCP});
  SoundManager::PlaySound(isMassedFire ? "S_ASKILL_CFIRE" : "S_ASKILL_MOVEPAST", 1);
  ChatDialog::Play(
      leader,
      ChatDialogData::CreateText(STRING::Get(isMassedFire ? "TXT_CHAR_CONVERGING_FIRE_01" : "TXT_CHAR_FASTMOVING_01")),
      {0, 0, 0});
}

void UIWindowControl::UpdateCP() {
  const auto show = [](const Ref<UIControlFillButton>& btn, const Shared<const FormationInfo>& row) {
    if (btn && row) btn->SetFillCount(USER::Data()->Combat->GetCPValue(row->FormationID), row->CombatPointMax);
  };
  show(MassedFireBtn, MassedFireData);
  show(SpeedBtn, SpeedData);
}

// ---- Weapon change ----

void UIWindowControl::OnChangeWeapon() {
  if (!OnControlBtn(WPChange, ChangeWPCooltime, {})) return;
  const Ref<TeamChar> c = TeamInventory ? TeamInventory->MyChar() : nullptr;
  if (!c) return;
  c->SwapWeapon(ChangeWPCooltime);
  if (CharRTManager::IsValid()) CharRTManager::Inst()->UpdateRT(c->CharID());
  ShowNotice(STRING::GetFormat("TXT_WPCHANGE_MSG_01", c->GetCurWeaponSlot() + 1));
  UpdateTeam(c->CharID());
}

void UIWindowControl::OnChangeWeaponDisable() { ShowNotice(STRING::GetFormat("TXT_WPCHANGE_MSG_02", 2)); }

void UIWindowControl::UpdateChangeWeapon() {
  const Ref<TeamChar> c = TeamInventory ? TeamInventory->MyChar() : nullptr;
  if (!c) return;
  const auto items = USER::Inventory()->GetItems(c->CharID());
  const auto weapons = std::count_if(items.begin(), items.end(),
                                     [](const auto& item) { return item && item->Type() == eItemType::Weapon; });
  const bool canChange = weapons >= 2;
  SetShown(WPChange, canChange);
  SetShown(WPChangeDisable, !canChange);
  if (!canChange || !WPChange) return;
  WPChange->ResetFill();
  const float remain = c->ChangeWeaponEndTime - Clock::Now();
  if (remain > 0) WPChange->StartFill(ChangeWPCooltime - remain, ChangeWPCooltime);
}

// ---- Pop-out panels ----

void UIWindowControl::OpenFormation() {
  CloseFireType();
  CloseTeamInventory();
  SetShown(FormationOpen, false);
  SetShown(FormationClose, true);
  SetShown(FormationSetting, true);
  if (FormationSetting) FormationSetting->UpdateSelected();
}

void UIWindowControl::CloseFormation() {
  SetShown(FormationOpen, true);
  SetShown(FormationClose, false);
  SetShown(FormationSetting, false);
}

void UIWindowControl::OpenFireType() {
  CloseFormation();
  CloseTeamInventory();
  SetShown(FireTypeOpen, false);
  SetShown(FireTypeClose, true);
  SetShown(FireTypeSetting, true);
  if (FireTypeSetting) {
    FireTypeSetting->UpdateSelected();
    FireTypeSetting->UpdaetAuto();
  }
  GameUtil::CheckTutorial(eTutorialType::Open_FireType);
}

void UIWindowControl::CloseFireType() {
  SetShown(FireTypeOpen, true);
  SetShown(FireTypeClose, false);
  SetShown(FireTypeSetting, false);
}

void UIWindowControl::ShowTeamInventory(bool show, bool sound, Ref<TeamChar> c) {
  CloseFormation();
  CloseFireType();
  SetShown(TeamInventory, show);
  if (TeamInventory) TeamInventory->Set(c);
  UpdateChangeWeapon();
  if (sound) SoundManager::PlaySound(show ? "S_UI_BT_OPEN" : "S_UI_BT_CLOSE");
}

void UIWindowControl::CloseTeamInventory() {
  ShowTeamInventory(false, false, nullptr);
  UIItemControlTeam::Select(nullptr);
}

// ---- Squad cards and tactical buttons ----

void UIWindowControl::UpdateTeams() {
  const auto teams = Teams();
  for (size_t i = 0; i < ItemTeams.size(); ++i) {
    const Ref<UIItemControlTeam>& card = ItemTeams[i];
    if (!card) continue;
    if (i < teams.size()) {
      card->Set(teams[i], {this, &UIWindowControl::ShowTeamInventory});
    } else {
      card->Deactive();
    }
  }
}

namespace {

template <class Action>
void OnCardOf(const std::vector<Ref<UIItemControlTeam>>& cards, const std::string& charID, Action action) {
  const auto found =
      std::find_if(cards.begin(), cards.end(), [&](const auto& card) { return card && card->IsEqual(charID); });
  if (found != cards.end()) action(**found);
}

}  // namespace

void UIWindowControl::UpdateTeam(const std::string& charID) {
  OnCardOf(ItemTeams, charID, [](UIItemControlTeam& card) { card.UpdateInfo(); });
}

void UIWindowControl::UpdateTeamBuff(const std::string& charID) {
  OnCardOf(ItemTeams, charID, [](UIItemControlTeam& card) { card.UpdateBuff(); });
}

void UIWindowControl::UpdateTeamBuff() {
  for (const Ref<UIItemControlTeam>& card : ItemTeams) {
    if (card) card->UpdateBuff();
  }
}

void UIWindowControl::UpdateInjury(const std::string& charID) {
  OnCardOf(ItemTeams, charID, [](UIItemControlTeam& card) { card.UpdateInjury(); });
}

void UIWindowControl::PlayLevelUp(const std::string& charID) {
  OnCardOf(ItemTeams, charID, [](UIItemControlTeam& card) { card.PlayLevelUp(); });
}

void UIWindowControl::SetTeamHighlight(bool active) {
  for (const Ref<UIItemControlTeam>& card : ItemTeams) {
    if (card && card->GetNode().IsActiveSelf()) card->SetHighlight(active);
  }
}

void UIWindowControl::PlayWorldCooltime() {
  for (const Ref<UIItemControlTeam>& card : ItemTeams) {
    if (!card) continue;
    const Ref<UIControlFillButton> btn = card->SkillBtn();
    const float remain = btn && btn->IsFilling() ? btn->RemainTime() : 0;
    if (remain < kSharedSkillCoolTime) card->PlayActiveSkillCooltime(0, kSharedSkillCoolTime);
  }
}

void UIWindowControl::UpdateTacticals() {
  const auto& rows = TACTICAL_INFO::All();
  for (size_t i = 0; i < rows.size() && i < Tacticals.size(); ++i) {
    const Ref<UIItemTacticalBtn>& btn = Tacticals[i];
    if (!btn) continue;
    if (const Shared<UserNPC> npc = USER::GetNPC(rows[i]->TacticalID, false)) {
      btn->Set(npc, rows[i]);
    } else {
      btn->Deactive();
    }
  }
}

void UIWindowControl::UpdateTacticalDesc() {
  for (const Ref<UIItemTacticalBtn>& btn : Tacticals) {
    if (btn) btn->UpdateDesc();
  }
}

void UIWindowControl::UpdateTacticalDesc(const Shared<UserNPC>& npc) {
  const auto found =
      std::find_if(Tacticals.begin(), Tacticals.end(), [&](const auto& btn) { return btn && btn->Equals(npc); });
  if (found != Tacticals.end()) (*found)->UpdateDesc();
}

void UIWindowControl::UpdateItem(const std::string& itemID) {
  const Ref<UIWindowControl> self = This;
  if (!self) return;
  if (self->TeamInventory && self->TeamInventory->GetNode().IsActiveSelf()) self->TeamInventory->UpdateSlot(itemID);
  if (itemID == GameType::GrenadeID) self->UpdateGrenade();
}

// ---- Texts ----

void UIWindowControl::UpdateAmmo() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!leader || !AmmoText) return;
  const int cur = leader->CurAmmo(), max = leader->MaxAmmo();
  AmmoText->Text = cur - max >= 1 ? Format("{0}<color=#3498DBFF>(+{1})</color>/{2}", max, cur - max, max)
                                  : Format("{0}/{1}", cur, max);
}

void UIWindowControl::UpdateGrenade() {
  if (!GrenadeText) return;
  const auto squad = PlayData::SquadInst();
  GrenadeText->Text = Format("{0}/{1}", squad->GrenadeCur(), squad->GrenadeMax);
}

// ---- Fishing ----

void UIWindowControl::OnFishing(const std::string& npcID) {
  FishingObj = NearObj();
  if (FishingObj) FishingObj->ShowDialog(false);
  SetMode(false);
  if (Fishing) Fishing->Play(npcID);
}

void UIWindowControl::EndFishing() {
  if (FishingObj) FishingObj->ShowDialog(true);
  FishingObj = nullptr;
  SetMode(true);
}

void UIWindowControl::StopFishing() {
  const Ref<TeamChar> leader = LeaderInst();
  if (leader && leader->IsFishing && Fishing) Fishing->OnExit();
}

void UIWindowControl::SetMode(bool combat) {
  SetShown(Combat, combat);
  SetShown(Fishing, !combat);
}

// ---- Tutorial ----

void UIWindowControl::UpdateTutorial() {
  const bool weakness = USER::Tutorial()->IsWeakness();
  SetShown(MassedFireBtn, !weakness);
  SetShown(SpeedBtn, !weakness);
  SetShown(FormationOpen, !weakness);
  SetShown(Disable_MassedFireBtn, weakness);
  SetShown(Disable_SpeedBtn, weakness);
  SetShown(Disable_FormationOpen, weakness);
}

void UIWindowControl::OnTutorial() {
  if (USER::Tutorial()->IsWeakness()) MissionManager::Inst()->ShowMonologue("SP001");
}
