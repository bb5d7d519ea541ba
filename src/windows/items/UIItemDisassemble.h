#pragma once

#include "engine/Core.h"

class GuiLabel;
class UIItemIcon;

// One thing gained by taking an item apart, with what a watched advert adds.
class UIItemDisassemble : public Component {
 public:
  static void Describe(Schema<UIItemDisassemble>& schema);

  void Set(const std::string& itemID, int count, int adsCount);

  Ref<UIItemIcon> ItemIcon;
  Ref<GuiLabel> AdsCount;
};
