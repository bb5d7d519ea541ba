#pragma once

#include "engine/Core.h"

class GuiLabel;
class UIChar;
class UserChar;

// A member's card in the formation window, with buttons to change the leader or the order, or to send it to camp.
class UIItemFormationTeam : public Component {
 public:
  static void Describe(Schema<UIItemFormationTeam>& schema);

  void Set(Shared<UserChar> userChar);
  void OnChangeLeader();
  void OnChangePos();
  void OnBaseCamp();

  Ref<UIChar> Char;
  Ref<GuiLabel> Name;  // optional
  Ref<SceneNode> Leader, Team;
  Shared<UserChar> Data;
};
