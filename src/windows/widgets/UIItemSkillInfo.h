#pragma once

#include "engine/Core.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class UserChar;
struct ActiveSkillInfo;
struct SkillTreeInfo;

// The detail of a skill: what its level does, what the next would do, and the button that raises it or why it cannot.
class UIItemSkillInfo : public Component {
 public:
  static void Describe(Schema<UIItemSkillInfo>& schema);

  void ResetInfo();
  void Set(Shared<const SkillTreeInfo> skillTreeData, Shared<UserChar> userCharData, ::Callback<> callbackAction);
  void UpdateInfo();
  void Set(Shared<const ActiveSkillInfo> data);
  void OnAction();

  Ref<GuiLabel> Title, SubTitle;
  Ref<GuiImage> Icon;
  Ref<GuiLabel> CurTitle, CurDesc, UpgradeTitle, UpgradeDesc, Contents;
  Ref<GuiButton> Action;
  Ref<GuiLabel> Condition;
  Ref<SceneNode> CurInfo, UpgradeInfo;
  ::Callback<> CallbackAction;
  Shared<const SkillTreeInfo> SkillTreeData;
  Shared<UserChar> UserCharData;
};
