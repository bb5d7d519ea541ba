/*
 * Answers presses of the field's controls: shooting and interacting, reloads, grenades, formation
 * skills and weapon changes. The timed buttons go through OnControlBtn, which starts a button's
 * fill or refuses while one is running, so the fill serves as the cool-down. The Update methods
 * bring the screen back in line with the points, the ammunition, the grenades and the weapons
 * carried.
 */
#include "ui/UIWindowControl.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "data/common/CommonInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameColor.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Squad.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/squad/UserCombat.h"
#include "player/story/MissionManager.h"
#include "presentation/sound/SoundManager.h"
#include "ui/ChatDialog.h"
#include "ui/NOTICE.h"
#include "ui/UIPopupProgress.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlTeam.h"
#include "ui/controls/UIItemControlTeamInventory.h"
#include "ui/controls/UIItemTacticalBtn.h"
#include "world/GameUtil.World.h"
#include "world/GateManager.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"

namespace {

void ShowNotice(const std::string& text) { NOTICE::Show(text, 0, 0, NOTICE::UsualDuration); }

// The squad members who share the leader's lot: everyone on the field but the leader.
std::vector<Ref<TeamChar>> Teams() {
  // A copy, so a loop over it is not upset by changes to the manager's list; without a manager it
  // is empty.
  return CharManager::IsValid() ? CharManager::Inst()->Teams : std::vector<Ref<TeamChar>>();
}

}  // namespace

// ---- Buttons ----

void UIWindowControl::OnControl(bool pressed) {
  // IsPressed holds the previous state until the end of the call, which is how a case tells a new
  // press or a release from a repeat.
  switch (CurControlType) {
    case eControlType::Shoot:
      if (pressed && !IsPressed && NearObj()) MissionManager::Inst()->ShowMonologue("SP003");
      IsPressShoot = pressed;
      if (pressed) IsTapShoot = true;
      break;
    case eControlType::Interaction:
    case eControlType::Fishing:
      if (!pressed && IsPressed && !IsShowInteractionPopup) {
        // Interaction happens on release. The flag goes up before the call so that a callback run
        // within it can lower it; raised afterwards, it would stay up and block the next
        // interaction.
        IsShowInteractionPopup = true;
        GameUtil::OnInteraction(NearObj(), {this, &UIWindowControl::CloseInteractionPopup});
      }
      break;
    case eControlType::Fishing_Casting:
      break;
    case eControlType::Fishing_Catch:
      // The rest after a catch or an escape takes the whole press: one begun in it and let go after it casts no line.
      IsPressed = false;
      return;
  }
  IsPressed = pressed;
}

void UIWindowControl::CloseInteractionPopup() {
  IsShowInteractionPopup = false;
  if (InteractionManager::IsValid()) InteractionManager::Inst()->Popup = nullptr;
}

// True only when the fill has started, so callers act on true alone. A press during a fill shows
// the time left, and its callback is dropped.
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
  // The leader's magazine comes first; with it full, the press is for the squad. A refused fill
  // runs on to IsReload, which when true ends the press before the squad is told.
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
  // OnControlBtn refuses a button that is still filling, so a forced reload clears the fill first.
  if (force && ReloadBtn) ReloadBtn->ResetFill();
  OnReload();
}

void UIWindowControl::StopReload() {
  if (ReloadBtn) ReloadBtn->ResetFill();
}

float UIWindowControl::GetGrenadeDuration() const {
  // The time is looked up by squad size: two followers read GrenadeCoolTime2, while six read
  // GrenadeCoolTime4, the highest asked for.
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
  // Points are checked before the button, so a skill that lacks them starts no cool-down: with a
  // CombatPointMax of 100, 99 points fail and 100 pass.
  if (USER::Data()->Combat->GetCPValue(row->FormationID) < row->CombatPointMax) {
    return NOTICE::Fail(STRING::Get(isMassedFire ? "TXT_MASSED_FIRE_LACK_POINT" : "TXT_SPEED_UP_LACK_POINT"), true);
  }
  const float duration = row->Duration;
  if (!OnControlBtn(own, duration, {})) return;
  // Both buttons fill for the same time, so neither skill can be started while the other runs.
  // This one is filled directly, as OnControlBtn would refuse it and show a notice if it were
  // still filling.
  if (other) other->StartFill(duration, {});
  GameUtil::UseCP(row);
  if (isMassedFire) GameUtil::PlayMassedFire(duration);
  // The bar empties over the skill's duration, and when it runs out UpdateCP shows the points
  // anew.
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
  // Slots count from 0 in the code and from 1 in the text.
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
  Util::SetActive(WPChange, canChange);
  Util::SetActive(WPChangeDisable, !canChange);
  if (!canChange || !WPChange) return;
  // The button serves whichever character TeamInventory shows, so a fill left by another is
  // cleared. A cool-down still running is picked up where it stands: with a ChangeWPCooltime of 5
  // and 2 seconds left, the fill starts at 3 of 5.
  WPChange->ResetFill();
  const float remain = c->ChangeWeaponEndTime - Clock::Now();
  if (remain > 0) WPChange->StartFill(ChangeWPCooltime - remain, ChangeWPCooltime);
}

// ---- Texts ----

void UIWindowControl::UpdateAmmo() {
  const Ref<TeamChar> leader = LeaderInst();
  if (!leader || !AmmoText) return;
  const int cur = leader->CurAmmo(), max = leader->MaxAmmo();
  // Rounds beyond the maximum are shown apart: 31 with a maximum of 30 reads 30(+1)/30, while 12
  // reads 12/30.
  AmmoText->Text = cur - max >= 1 ? Format("{0}<color=#3498DBFF>(+{1})</color>/{2}", max, cur - max, max)
                                  : Format("{0}/{1}", cur, max);
}

void UIWindowControl::UpdateGrenade() {
  if (!GrenadeText) return;
  const auto squad = PlayData::SquadInst();
  GrenadeText->Text = Format("{0}/{1}", squad->GrenadeCur(), squad->GrenadeMax);
}
