#pragma once

#include "ui/framework/BaseUI.h"

class GuiLabel;
class TeamChar;
class UIItemUseSlot;
class UserItemData;

// The use-item panel of one squad member: its name and HP, and a slot per kind of recovery item, best first. With
// nothing to use, a note says so instead of an empty row.
class UIItemControlTeamInventory : public BaseUI {
 public:
  // One kind of item while the slots are built.
  struct Data {
    std::string ID;
    int Count = 0;
    int Quality = 0;
  };

  static void Describe(Schema<UIItemControlTeamInventory>& schema);

  // A null character keeps the one before.
  void Set(Ref<TeamChar> c);
  // Recounts every slot of the item, and adds slots for its qualities not yet shown.
  void UpdateSlot(const std::string& itemID);
  void UpdateSlot(Ref<UIItemUseSlot> slot);
  void AddItems(const std::vector<Shared<UserItemData>>& items);
  void UpdateTitle();
  void UseItem(Ref<UIItemUseSlot> slot);

  Ref<TeamChar> MyChar() const { return _myChar; }

  void EachFrame() override;

  Ref<SceneNode> Contents;
  Ref<GuiLabel> Title;
  Ref<SceneNode> Empty;
  std::vector<Ref<UIItemUseSlot>> Items;
  std::string Name;

 private:
  void SortItems();
  void UpdateEmpty();

  Ref<TeamChar> _myChar;
};
