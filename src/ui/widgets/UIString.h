#pragma once

#include "engine/gui/GuiLabel.h"

// Gives its node's label a text from the table: `UIString: {key: TXT_OK}`. A `val` fills the text's {0}.
class UIString : public Component {
 public:
  static void Describe(Schema<UIString>& schema);

  Ref<GuiLabel> Label() const { return GetNode().Get<GuiLabel>(); }
  void UpdateText();
  void WhenCreated() override { UpdateText(); }

  std::string key, val;
};

// Lets its node's label grow with its text up to a width, and then wrap.
class UIFlexibleLabel : public Component {
 public:
  static void Describe(Schema<UIFlexibleLabel>& schema);

  Ref<GuiLabel> Label() const { return GetNode().Get<GuiLabel>(); }
  void UpdateText();
  void WhenEnabled() override { UpdateText(); }

  int Width = 100;
  bool FlexibleHeight = false;
};

namespace Util {

// Refreshes the active flexible labels at and below it.
void UpdateFlexibleLabel(Ref<Component> co);

}  // namespace Util
