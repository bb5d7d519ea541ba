/*
 * Declares a selectable formation entry that keeps its data and click callback together, so its
 * owner can match it by ID and move the focus.
 */
#pragma once

#include "engine/Core.h"

class GuiButton;
class GuiImage;
class GuiLabel;
struct FormationInfo;

// One formation to choose from.
class UIItemFormation : public Component {
 public:
  static void Describe(Schema<UIItemFormation>& schema);

  void Set(Shared<const FormationInfo> data, ::Callback<Shared<const FormationInfo>> clickCallback);
  void OnClick();
  // False for any ID while no data is set.
  bool Equals(const std::string& formationID) const;
  void SetFocus(bool focus);

  Ref<GuiButton> Btn;
  Ref<GuiImage> Focus, Icon;
  Ref<GuiLabel> Name;
  Shared<const FormationInfo> Data;
  ::Callback<Shared<const FormationInfo>> ClickCallback;
};
