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
  Ref<GuiLabel> PosLabel, CampLabel;  // optional: the names of a follower's two orders
  Shared<UserChar> Data;

 private:
  // Sets the two orders' names at one size, the one at which the longer fits, so that neither looks the lesser.
  void SizeOrders();

  float OrderTextSize = 0;  // the names' size in the template
};
