/*
 * Drives the squad side of the field panel: the pop-out panels, the member cards and the tactical
 * buttons. Opening one pop-out closes the other two, and closing the inventory goes through
 * ShowTeamInventory, which itself closes the formation and fire-type panels. UpdateTeams and
 * UpdateTacticals match controls to squad members and tactical rows by index. The narrower updates
 * search those same lists for one character ID or unit and do nothing where no control matches, so
 * they depend on the lists having been gathered and set first.
 */
#include "ui/UIWindowControl.h"

#include "combat/CharManager.h"
#include "combat/GameUtil.Feedback.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "data/squad/TacticalInfo.h"
#include "foundation/GameType.h"
#include "foundation/Util.Scene.h"
#include "player/GameUtil.Squad.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlTeam.h"
#include "ui/controls/UIItemControlTeamInventory.h"
#include "ui/controls/UIItemFireTypeSetting.h"
#include "ui/controls/UIItemFormationSetting.h"
#include "ui/controls/UIItemTacticalBtn.h"

namespace {

constexpr float kSharedSkillCoolTime = 3;

// The squad members who share the leader's lot: everyone on the field but the leader.
std::vector<Ref<TeamChar>> Teams() {
  return CharManager::IsValid() ? CharManager::Inst()->Teams : std::vector<Ref<TeamChar>>();
}

}  // namespace

// ---- Pop-out panels ----

void UIWindowControl::OpenFormation() {
  CloseFireType();
  // This has to come before the panel is switched on: it ends in ShowTeamInventory, which calls
  // CloseFormation and would hide the panel again.
  CloseTeamInventory();
  Util::SetActive(FormationOpen, false);
  Util::SetActive(FormationClose, true);
  Util::SetActive(FormationSetting, true);
  if (FormationSetting) FormationSetting->UpdateSelected();
}

void UIWindowControl::CloseFormation() {
  Util::SetActive(FormationOpen, true);
  Util::SetActive(FormationClose, false);
  Util::SetActive(FormationSetting, false);
}

void UIWindowControl::OpenFireType() {
  CloseFormation();
  CloseTeamInventory();
  Util::SetActive(FireTypeOpen, false);
  Util::SetActive(FireTypeClose, true);
  Util::SetActive(FireTypeSetting, true);
  if (FireTypeSetting) {
    FireTypeSetting->UpdateSelected();
    FireTypeSetting->UpdaetAuto();
  }
  GameUtil::CheckTutorial(eTutorialType::Open_FireType);
}

void UIWindowControl::CloseFireType() {
  Util::SetActive(FireTypeOpen, true);
  Util::SetActive(FireTypeClose, false);
  Util::SetActive(FireTypeSetting, false);
}

void UIWindowControl::ShowTeamInventory(bool show, bool sound, Ref<TeamChar> c) {
  CloseFormation();
  CloseFireType();
  Util::SetActive(TeamInventory, show);
  // Set runs on closing as well, when CloseTeamInventory passes a null member, so the panel does
  // not keep the last one shown.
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
    // An empty card still uses up its index. With two members and four cards, cards 0 and 1 are
    // set and cards 2 and 3 are switched off; members beyond the last card get none.
    if (!card) continue;
    if (i < teams.size()) {
      card->Set(teams[i], {this, &UIWindowControl::ShowTeamInventory});
    } else {
      card->Deactive();
    }
  }
  // A card set anew is unlit: while a skill is asked for, the cards of a member who has just joined are lit with the
  // rest, as the first of the crew joins in the moment that the mission for it begins.
  if (GameUtil::HasProgressMission(eMissionType::ActiveSkill)) SetTeamHighlight(true);
}

namespace {

template <class Action>
void OnCardOf(const std::vector<Ref<UIItemControlTeam>>& cards, const std::string& charID, Action action) {
  // The null test must stay ahead of IsEqual, as the list may hold empty refs. The search stops at
  // the first match, so one card at most gets the action.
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
    // Inactive cards are passed over both when lighting and when unlighting, so one that is off
    // keeps the state it had.
    if (card && card->GetNode().IsActiveSelf()) card->SetHighlight(active);
  }
}

void UIWindowControl::PlayWorldCooltime() {
  for (const Ref<UIItemControlTeam>& card : ItemTeams) {
    if (!card) continue;
    const Ref<UIControlFillButton> btn = card->SkillBtn();
    // A card without a skill button, or whose button is not filling, counts as 0 remaining and
    // gets the full shared cooldown. The shared one never shortens a longer wait: 1.5 left becomes
    // 3, while 8 left stays as it is.
    const float remain = btn && btn->IsFilling() ? btn->RemainTime() : 0;
    if (remain < kSharedSkillCoolTime) card->PlayActiveSkillCooltime(0, kSharedSkillCoolTime);
  }
}

void UIWindowControl::UpdateTacticals() {
  const auto& rows = TACTICAL_INFO::All();
  // Row i belongs to button i, and the loop ends with the shorter list. A unit the user does not
  // have leaves its button off rather than moving later units up.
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
  // The method is static, so it reaches the window through This and does nothing when there is
  // none.
  const Ref<UIWindowControl> self = This;
  if (!self) return;
  // Slots are refreshed only while the inventory panel is open. The grenade count below is on the
  // main panel, so it is updated whether or not that panel is open.
  if (self->TeamInventory && self->TeamInventory->GetNode().IsActiveSelf()) self->TeamInventory->UpdateSlot(itemID);
  if (itemID == GameType::GrenadeID) self->UpdateGrenade();
}
