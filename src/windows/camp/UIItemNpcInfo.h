#pragma once

#include <any>

#include "data/items/ItemCounts.h"
#include "engine/Core.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class GuiRect;
class GuiToggle;
class UIItemMaterial;
struct NPCUpgradeInfo;

// The right side of a facility window: what the page is about, what it costs, and its one action.
class UIItemNpcInfo : public Component {
 public:
  static void Describe(Schema<UIItemNpcInfo>& schema);

  void Set(const std::string& title, const std::string& subTitle, const std::string& icon, int count);
  void Init();
  void SetDesc(const std::string& desc);
  void SetContents(const std::string& text);
  void SetCondition(const std::string& text);
  void SetMaterial(ItemCounts materialDatas);
  void UpdateMaterial();
  void SetAction(bool use, Callback<> onAction, const std::string& actionIcon, const std::string& condition);
  // The page of a facility's next grade: its name, the facility's and the grade, what it does and what it costs.
  // False, with the bare upgrade icon, when there is no next grade.
  bool ShowUpgrade(const Shared<const NPCUpgradeInfo>& row, const std::string& npcName);
  // The button while the materials suffice, else the condition line.
  void UpdateAction();
  void SetUseOnlyBasecamp(bool onlyBasecamp) { UseOnlyBasecamp = onlyBasecamp; }
  void OnPlayAction();
  void EnableItemInfoBtn(bool enable);

  Ref<GuiLabel> Title, SubTitle;
  Ref<GuiImage> Icon;
  Ref<GuiLabel> Count, Desc, Contents;
  Ref<SceneNode> Action;
  Ref<GuiImage> ActionIcon;
  Ref<GuiLabel> Condition;
  Ref<GuiRect> DescRect;
  Ref<SceneNode> OnlyBasecamp;
  std::vector<Ref<SceneNode>> ItemInfoBtns;

  std::vector<Ref<UIItemMaterial>> MaterialItems;
  Callback<> OnAction;
  ItemCounts MaterialDatas;
  bool UseOnlyBasecamp = false;

 private:
  bool Gathered = false;
};

// One entry of a facility window's side menu: a toggle with an icon and a caption, perhaps with a count.
class UIItemNpcMenu : public Component {
 public:
  static void Describe(Schema<UIItemNpcMenu>& schema);

  void Set(std::any data, const std::string& icon, const std::string& name, bool viewCount,
           Callback<std::any> onAction);
  UIItemNpcMenu& SetItemCount(int count) {
    ItemCount = count;
    return *this;
  }
  void UpdateInfo();
  // Hidden while on, the entry hands its page to `fallback`, silently, or it would draw a stale page at the next
  // opening.
  void SetShown(bool shown, Ref<UIItemNpcMenu> fallback);
  void OnToggle(bool isOn);
  // Back to the pool, for the menus made per recipe type.
  void Remove();
  bool IsOn() const;

  Ref<GuiImage> Icon;
  Ref<GuiLabel> Name;
  Ref<GuiToggle> MyToggle;
  std::any Data;
  Callback<std::any> OnAction;
  std::string ItemName;
  int ItemCount = 0;
  bool ViewCount = false;
};
