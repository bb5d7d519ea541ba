#pragma once

#include "engine/Core.h"

class GuiLabel;
class UIChar;

// A pooled entry of a character: portrait, name, and what a tap does.
class UIItemChar : public Component {
 public:
  static void Describe(Schema<UIItemChar>& schema);

  static Ref<UIItemChar> Spawn(std::string_view name, Ref<SceneNode> parent);
  void Set(const std::string& charID, ::Callback<> click);
  virtual void SetCharUI(const std::string& charID);
  void OnClick();

  Ref<UIChar> Char;
  Ref<GuiLabel> Name;
  ::Callback<> Click;
};
