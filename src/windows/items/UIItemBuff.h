#pragma once

#include "engine/Core.h"

class BaseChar;
class GuiImage;
class GuiLabel;
struct BuffInfo;

// A buff's icon, and what it does.
class UIItemBuff : public Component {
 public:
  static void Describe(Schema<UIItemBuff>& schema);

  UIItemBuff& Set(Shared<const BuffInfo> data);
  UIItemBuff& SetDesc(const std::string& desc);

  Ref<GuiImage> Icon;  // optional
  Ref<GuiLabel> Desc;  // optional
};

// The buffs of one character, the newest in the places there are.
class UIItemInventoryBuff : public Component {
 public:
  static void Describe(Schema<UIItemInventoryBuff>& schema);

  void Set(Ref<BaseChar> c);

  std::vector<Ref<UIItemBuff>> Buffs;
};
