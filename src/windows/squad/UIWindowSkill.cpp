/*
 * Shows the skills of one squad member, spends skill points on them and resets them. Show and the
 * tabs both end in Set, which loads the member of a one-based slot and fills the title, the active
 * skill and the tree. A picked tree cell hands its row to Info, along with an action that leads to
 * LevelUp. LevelUp and ResetSkill change the member first, then redraw from it, and ask
 * CharManager to renew the stats of TeamSlot.
 */
#include "windows/squad/UIWindowSkill.h"

#include "combat/CharManager.h"
#include "data/chars/CharInfo.h"
#include "data/skills/ActiveSkillInfo.h"
#include "data/skills/SkillTreeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "player/GameUtil.Shop.h"
#include "player/USER.h"
#include "player/squad/UserChar.h"
#include "presentation/sound/SoundManager.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "windows/widgets/TeamTabs.h"
#include "windows/widgets/UIItemSkill.h"
#include "windows/widgets/UIItemSkillInfo.h"
#include "windows/widgets/UIItemSkillTeam.h"

REGISTER_COMPONENT(UIWindowSkill);

void UIWindowSkill::Describe(Schema<UIWindowSkill>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Teams, Title, SubTitle, ActiveSkill, SkillTree, Info);
  // OnTeam has two overloads, so the cast has to name the one that takes a toggle.
  schema.Operation("OnTeam", static_cast<void (UIWindowSkill::*)(Ref<GuiToggle>)>(&UIWindowSkill::OnTeam));
  OPERATIONS(OnResetSkill);
}

void UIWindowSkill::Show() {
  UIWindow::Show();
  const int index = UpdateTeams();
  OnTeam(index);
  // Called outright, so the window is filled whether or not switching the toggle on leads to
  // OnTeam(toggle). Tabs count from 0 and slots from 1: tab 2 is slot 3.
  Set(index + 1);
}

Ref<GuiToggle> UIWindowSkill::TeamToggle(int index) const { return TeamTabs::Toggle(Teams, index); }

int UIWindowSkill::UpdateTeams() { return TeamTabs::Show(Teams, CharManager::Inst()->Teams); }

void UIWindowSkill::OnTeam(int index) {
  if (const auto toggle = TeamToggle(index)) toggle->SetOn(true);
}

void UIWindowSkill::OnTeam(Ref<GuiToggle> toggle) {
  if (!toggle || !toggle->IsOn()) return;
  for (int i = 0; i < std::ssize(Teams); ++i) {
    if (TeamToggle(i) == toggle) return Set(i + 1);
  }
}

void UIWindowSkill::Set(int teamSlot) {
  UserCharData = USER::GetTeam(teamSlot);
  if (!UserCharData) return;
  TeamSlot = teamSlot;
  const auto info = UserCharData->Data();
  Title->Text = STRING::GetFormat("TXT_SKILL_TITLE", info ? STRING::Get(info->JobName) : std::string());
  UpdateSubTitle();

  const auto active = info ? ACTIVE_SKILL_INFO::Get(info->ActiveSkillID) : nullptr;
  ActiveSkill->Set(active).SetAction({this, [this, active] {
                                        SelectItem(ActiveSkill);
                                        Info->Set(active);
                                      }});
  UpdateTree();
  if (!SkillTree.empty()) SelectItem(SkillTree[0]);
}

void UIWindowSkill::UpdateSubTitle() {
  if (!UserCharData) return;
  SubTitle->Text =
      STRING::GetFormat("TXT_SKILL_SUB_TITLE", UserCharData->RemainSkillPoint(), UserCharData->TotalSkillPoint());
}

void UIWindowSkill::UpdateTree() {
  if (!UserCharData) return;
  const auto info = UserCharData->Data();
  const std::string treeID = info ? info->SkillID : std::string();
  for (int i = 0; i < std::ssize(SkillTree); ++i) {
    // Cells run row by row across the branches, both counted from 1: with three branches, cell 7
    // is branch 7 % 3 + 1 = 2 and step 7 / 3 + 1 = 3.
    const auto row =
        SKILL_TREE_INFO::Get(treeID, i % SKILL_TREE_INFO::kBranches + 1, i / SKILL_TREE_INFO::kBranches + 1);
    const Ref<UIItemSkill> cell = SkillTree[i];
    if (!row) {
      cell->GetNode().SetActive(false);
      continue;
    }
    cell->GetNode().SetActive(true);
    const int level = UserCharData->GetSkillLevel(row->SkillID);
    const bool checkLv = UserCharData->Level >= row->RequireLv;
    const bool checkSkill = UserCharData->ConfirmSkill(row->RequireSkillID, row->RequireSkillLv);
    cell->Set(row, level, checkLv, checkSkill).SetAction({this, [this, cell, i, row] {
                                                            SelectItem(cell);
                                                            // UserCharData is read at the click, while the row
                                                            // and the index were fixed when the tree was drawn.
                                                            Info->Set(row, UserCharData,
                                                                      {this, [this, i, row] { LevelUp(i, row); }});
                                                          }});
  }
}

void UIWindowSkill::LevelUp(int index, Shared<const SkillTreeInfo> row) {
  if (!UserCharData || !row) return;
  const Shared<UserChar> member = UserCharData;
  if (member->Level < row->RequireLv || !member->ConfirmSkill(row->RequireSkillID, row->RequireSkillLv)) return;
  // The test runs left to right: with no points left, UpSkillLevel is not called and nothing
  // changes.
  if (member->RemainSkillPoint() <= 0 || !member->UpSkillLevel(row->SkillID)) return;

  UpdateSubTitle();
  UpdateTree();
  UpdateTeams();
  // Marks the cell directly; SelectItem could click it, and a redraw is not a click.
  if (index < std::ssize(SkillTree)) SkillTree[index]->SetSelect(true);
  Info->UpdateInfo();
  CharManager::Inst()->UpdateTeamStat(TeamSlot);
  NOTICE::Show(STRING::GetFormat("TXT_SKILL_LEVELUP", Info->Title->Text), 0, 1, 4);
  SoundManager::PlaySound("S_UI_BT_SKILLUP", 1);
}

void UIWindowSkill::SelectItem(Ref<UIItemSkill> item) {
  if (SelectedItem && SelectedItem != item) SelectedItem->SetSelect(false);
  // The actions given to the cells call SelectItem themselves, so a cell that is already selected
  // must not be clicked again.
  if (item && !item->IsSelected()) item->OnClick();
  SelectedItem = item;
}

void UIWindowSkill::OnResetSkill() {
  // With no points spent the offer is not made at all. After it, nothing is reset unless the
  // player picks the ad and then watches it.
  if (!UserCharData || UserCharData->UsedSkillPoint == 0) return;
  MESSAGE::Show(eMessageType::AdsCancel, STRING::Get("TXT_SKILL_RESET"), STRING::Get("TXT_SKILL_RESET_MSG"),
                {this, [this](eMessageResultType answer) {
                   if (answer != eMessageResultType::Ads) return;
                   GameUtil::ShowRewardAds({this, [this](bool watched) {
                                              if (watched) ResetSkill();
                                            }});
                 }});
}

void UIWindowSkill::ResetSkill() {
  // The ad ends some time after OnResetSkill made its test, so the member is tested again.
  if (!UserCharData) return;
  UserCharData->ResetSkill();
  UpdateSubTitle();
  UpdateTree();
  UpdateTeams();
  if (!SkillTree.empty()) SelectItem(SkillTree[0]);
  NOTICE::Show(STRING::Get("TXT_SKILL_RESET_COMPLETE"), 0, 0, 4);
  CharManager::Inst()->UpdateTeamStat(TeamSlot);
}
