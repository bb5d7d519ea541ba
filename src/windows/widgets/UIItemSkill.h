#pragma once

#include "engine/Core.h"

class GuiButton;
class GuiImage;
class GuiLabel;
struct ActiveSkillInfo;
struct SkillTreeInfo;

// A node of the skill tree, or a member's active skill. Learnt nodes stand out, the rest are dimmed.
class UIItemSkill : public Component {
 public:
  static void Describe(Schema<UIItemSkill>& schema);

  void ResetUI();
  UIItemSkill& Set(Shared<const ActiveSkillInfo> data);
  // `checkLv`: the member has the level the node asks for.
  UIItemSkill& Set(Shared<const SkillTreeInfo> data, int skillLevel, bool checkLv, bool checkSkill);
  void UpdateColor();
  UIItemSkill& SetAction(::Callback<> callback);
  UIItemSkill& SetSelect(bool selected);
  void OnClick();

  bool IsSelected() const { return Selected; }

  Ref<SceneNode> Frame, Active;
  Ref<GuiImage> Line, Icon;
  Ref<GuiLabel> Info;
  Ref<GuiButton> Btn;  // its own node's when left out
  bool IsActiveSkill = false;
  ::Callback<> Callback;
  int Level = 0;

 private:
  Ref<GuiButton> Button();

  bool Selected = false;
};
