#pragma once

#include "ui/framework/BaseUI.h"

// One cell of a list window. Its template is named after its class and joins the pool, from which the window copies
// it. A cell class declares its own Init with its row's type, and calls this one first.
class BaseLayoutItem : public BaseUI {
 public:
  // Binds Click.
  static void Describe(Schema<BaseLayoutItem>& schema);

  using BaseUI::Init;
  template <class TData>
  void Init(Ref<UIWindow> /*parentWin*/, Ref<SceneNode> /*parent*/, int index, const Shared<TData>& /*data*/) {
    Index = index;
  }
  // On the cell that a find or a move has picked.
  virtual void Finded() {}
  virtual void OnItemClick() {}
  // Redraws it from its row.
  virtual void UpdateItem() {}

  // The mark of the chosen cell. A chosen cell takes no touch: choosing it again would change nothing.
  void SetSelect(bool selected);
  bool Selected() const;

  void SetAction(Callback<int> action) { Action = std::move(action); }
  void ResetIndex(int index) { Index = index; }
  void Click();
  void UpdateParentWin();

  int Index = -1;             // Of its row.
  int Number = 0;             // Its place among the cells.
  Ref<SceneNode> SelectedBG;  // Shown on the chosen cell; a cell that is never chosen has none.

 private:
  Callback<int> Action;
};
