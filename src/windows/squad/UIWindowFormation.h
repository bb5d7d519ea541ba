#pragma once

#include "ui/framework/UIWindow.h"

class GuiLabel;
class UIItemFormation;
class UIItemFormationTeam;
struct FormationInfo;

// The squad and its formation: a button per formation, the diagram of where each member walks, and each member's card.
class UIWindowFormation : public UIWindow {
 public:
  static void Describe(Schema<UIWindowFormation>& schema);

  void Init() override;
  void Show() override;

  void UpdateAll();
  void UpdateFormation();
  void UpdateTeams();
  void OnChangeFormation(Shared<const FormationInfo> data);

  Ref<GuiLabel> Title, Desc;
  Ref<SceneNode> FormationNode, CharNode;
  std::vector<Ref<UIItemFormationTeam>> Teams, Chars;
  std::vector<Ref<UIItemFormation>> Formations;

 private:
  bool IsInit = false;
};

// A character in the squad's window that nothing opens.
class UIWindowCharacter : public UIWindow {};
