/*
 * Fills the skill detail panel from either a tree node with its owner or an active skill. Both Set
 * overloads start with ResetInfo, then turn on just the parts that their kind uses. UpdateInfo
 * works out levels, points and requirements afresh from the stored data, so it can be called again
 * after the character changes. OnAction forwards the button to the callback given with the node.
 */
#include "windows/widgets/UIItemSkillInfo.h"

#include "data/common/SpriteInfo.h"
#include "data/skills/ActiveSkillInfo.h"
#include "data/skills/SkillInfo.h"
#include "data/skills/SkillTreeInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/Util.Scene.h"
#include "player/squad/UserChar.h"

REGISTER_COMPONENT(UIItemSkillInfo);

void UIItemSkillInfo::Describe(Schema<UIItemSkillInfo>& schema) {
  FIELDS(Title, SubTitle, Icon, CurTitle, CurDesc, UpgradeTitle, UpgradeDesc, Contents, Action, Condition, CurInfo,
         UpgradeInfo);
  OPERATIONS(OnAction);
}

void UIItemSkillInfo::ResetInfo() {
  Util::SetActive(CurInfo, false);
  Util::SetActive(UpgradeInfo, false);
  Util::SetActive(Contents, false);
  Util::SetActive(Action, false);
  Util::SetActive(Condition, false);
  SkillTreeData = nullptr;
  UserCharData = nullptr;
}

// The arguments come by value, so ResetInfo can clear the fields even if a caller passes this
// panel's own SkillTreeData back in. The reset has to precede the assignments, as it sets both
// data fields to null.
void UIItemSkillInfo::Set(Shared<const SkillTreeInfo> skillTreeData, Shared<UserChar> userCharData,
                          ::Callback<> callbackAction) {
  ResetInfo();
  SkillTreeData = std::move(skillTreeData);
  UserCharData = std::move(userCharData);
  CallbackAction = std::move(callbackAction);
  UpdateInfo();
}

// Does nothing without both a node and its owner, which is also the state after an active skill
// has been set.
void UIItemSkillInfo::UpdateInfo() {
  if (!SkillTreeData || !UserCharData) return;
  const auto skill = SKILL_INFO::Get(SkillTreeData->SkillID);
  const int level = UserCharData->GetSkillLevel(SkillTreeData->SkillID);
  const int maxLevel = skill ? skill->SkillMaxLv : 0;
  const bool prior = UserCharData->ConfirmSkill(SkillTreeData->RequireSkillID, SkillTreeData->RequireSkillLv);
  const int points = UserCharData->RemainSkillPoint();
  // The next-level block needs a learnt skill below its maximum. At 3 of 5 the panel shows levels
  // 3 and 4; at 5 of 5 just level 5; at 0 of 5 just level 1, which is already the next step.
  const bool canGrow = level != maxLevel && level > 0;

  Util::SetActive(CurInfo, true);
  Util::SetActive(UpgradeInfo, canGrow);
  Title->Text = skill ? STRING::Get(skill->SkillName) : std::string();
  SubTitle->Text = STRING::GetFormat("TXT_SKILL_LV", level, maxLevel);
  if (skill) SPRITE_INFO::SetSprite(Icon, skill->SkillIcon);
  // An unlearnt skill shows what its first level would do.
  const int shown = std::max(level, 1);
  CurTitle->Text = STRING::GetFormat("TXT_SKILL_LV_EFFECT", shown);
  CurDesc->Text = SKILL_INFO::GetDesc(skill, shown);
  if (canGrow) {
    UpgradeTitle->Text = STRING::GetFormat("TXT_SKILL_LV_EFFECT", level + 1);
    UpgradeDesc->Text = SKILL_INFO::GetDesc(skill, level + 1);
  }

  // All four conditions must hold, and either the button or the reason is shown, not both.
  const bool raisable = prior && UserCharData->Level >= SkillTreeData->RequireLv && level != maxLevel && points > 0;
  Util::SetActive(Action, raisable);
  Util::SetActive(Condition, !raisable);
  if (raisable) return;
  // The order decides which reason wins when several apply: a skill at 5 of 5 with no points left
  // reports the maximum, not the lack of points. By the last branch the other three causes are
  // ruled out, so the character's level must be too low.
  if (level == maxLevel) {
    Condition->Text = STRING::Get("TXT_SKILL_LV_MAX");
  } else if (points <= 0) {
    Condition->Text = STRING::Get("TXT_SKILL_POINT_LACK");
  } else if (!prior) {
    Condition->Text =
        STRING::GetFormat("TXT_SKILL_NEED_PRIOR_SKILL", SKILL_INFO::GetName(SkillTreeData->RequireSkillID),
                          SkillTreeData->RequireSkillLv);
  } else {
    Condition->Text = STRING::GetFormat("TXT_SKILL_NEED_CHAR_LV", SkillTreeData->RequireLv);
  }
}

void UIItemSkillInfo::Set(Shared<const ActiveSkillInfo> data) {
  ResetInfo();
  Util::SetActive(Contents, true);
  if (!data) return;
  Title->Text = STRING::Get(data->ActiveSkillName);
  SubTitle->Text = STRING::Get("TXT_ACTIVESKILL");
  SPRITE_INFO::SetSprite(Icon, data->ActiveSkillIcon);
  Contents->Text = STRING::Get(data->ActiveSkillDECS);
}

void UIItemSkillInfo::OnAction() { CallbackAction(); }
