#pragma once

#include "engine/Core.h"

class GuiImage;
class GuiLabel;
struct ItemInfo;
struct RewardItemData;

// An item's icon in its grade frame, with the count. When the icon is missing, the name stands in for it.
class UIItemIcon : public Component {
 public:
  static void Describe(Schema<UIItemIcon>& schema);

  // With `nativeSize` the icon keeps its own proportions within `min` to `max`.
  void Set(Shared<const ItemInfo> itemData, int count, bool nativeSize, float min, float max);
  void Set(const std::string& itemID, int count, bool nativeSize, float min, float max);
  void SetOnlyIcon(const std::string& icon);
  void SetEmpty();

  Ref<GuiImage> Icon, Grade;
  Ref<GuiLabel> Count;  // optional
  Ref<GuiLabel> Name;   // optional
  int MinCount = 0;     // the count is shown above this
};

// A reward's icon, which says when it is tapped.
class UIItemCount : public UIItemIcon {
 public:
  static void Describe(Schema<UIItemCount>& schema);

  void Set(const std::string& itemID, int itemCount, int itemQuality, ::Callback<std::string, int, int> callbackClick);
  void Set(const RewardItemData& reward, ::Callback<std::string, int, int> callbackClick);
  void OnClick();

  std::string ItemID;
  int ItemCount = 0;
  int ItemQuality = 0;
  ::Callback<std::string, int, int> CallbackClick;  // id, count, quality
};

// A material that a recipe needs, with how many the player has of how many.
class UIItemMaterial : public UIItemIcon {
 public:
  static void Describe(Schema<UIItemMaterial>& schema);

  void Set(const std::string& itemID, int cur, int need);
  void OnItemInfo();

  bool Complete = false;  // the player has enough
  std::string ItemID;
  int Num = 0;  // needed
};
