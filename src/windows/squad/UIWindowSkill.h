#pragma once

#include "ui/framework/UIWindow.h"

class GuiLabel;
class GuiToggle;
class UIItemSkill;
class UIItemSkillInfo;
class UIItemSkillTeam;
class UserChar;
struct SkillTreeInfo;

// One member's skills: the active skill, the three trees side by side, and the points left to spend on them.
class UIWindowSkill : public UIWindow {
 public:
  static void Describe(Schema<UIWindowSkill>& schema);

  void Show() override;

  void Set(int teamSlot);
  int UpdateTeams();
  void UpdateSubTitle();
  void UpdateTree();
  void SelectItem(Ref<UIItemSkill> item);
  void OnTeam(int index);
  void OnTeam(Ref<GuiToggle> toggle);
  void OnResetSkill();

  std::vector<Ref<UIItemSkillTeam>> Teams;
  Ref<GuiLabel> Title, SubTitle;
  Ref<UIItemSkill> ActiveSkill;
  std::vector<Ref<UIItemSkill>> SkillTree;
  Ref<UIItemSkillInfo> Info;
  Shared<UserChar> UserCharData;
  Ref<UIItemSkill> SelectedItem;
  int TeamSlot = 0;

 private:
  Ref<GuiToggle> TeamToggle(int index) const;
  void LevelUp(int index, Shared<const SkillTreeInfo> row);
  void ResetSkill();
};
