#pragma once

class UIMinimapIconNode;

// The overlay of the field: minimap, clock, radio and missions.
class UIWindowWorldMain : public Component {
 public:
  // Empty while it is not open.
  static Ref<UIWindowWorldMain> Inst();

  Ref<UIMinimapIconNode> Minimap;
};
