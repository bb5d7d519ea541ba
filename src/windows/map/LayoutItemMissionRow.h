#pragma once

#include "ui/framework/UIWindowView.h"

class GuiImage;
class GuiLabel;

// What a row of either list of world missions shows: the name with its level, the progress, and the lock.
class LayoutItemMissionRow : public BaseLayoutItem {
 public:
  static void Describe(Schema<LayoutItemMissionRow>& schema);

  bool IsLock() const { return _isLock; }
  float CurRatio() const { return _curRatio; }

  Ref<GuiLabel> Name;
  Ref<GuiImage> Bar;
  Ref<GuiLabel> BarText;
  Ref<GuiImage> LockImg;

 protected:
  // A locked row is greyed.
  void ShowRow(const std::string& name, int level, float ratio);

  bool _isLock = false;
  float _curRatio = 0;
};

// A list of world missions in which one row at a time is chosen, and shown beside the list.
template <class TData, class TCell>
class UIWindowMissionList : public UIWindowScrollView<TData, TCell> {
 public:
  // Moves the choice there from the row chosen before.
  void SelectItem(int index) {
    if (this->LayoutItemList.empty()) return;
    SelectItem(SelectedIndex, false);
    SelectItem(index, true);
  }
  void SelectItem(int index, bool selected) {
    const auto cell = this->GetLayoutItem(index);
    if (!cell) return;
    cell->SetSelect(selected);
    if (!selected) return;
    SelectedIndex = index;
    SetInfo(cell);
  }
  virtual void SetInfo(Ref<TCell> cell) = 0;

  int SelectedIndex = -1;  // kept from one opening to the next
};
