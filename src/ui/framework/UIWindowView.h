#pragma once

#include "engine/gui/GuiInsets.h"
#include "ui/framework/BaseLayoutItem.h"
#include "ui/framework/UIWindow.h"

class GuiLayout;
class GuiScroll;

// A window with a scrolling list: all of UIWindowScrollView that does not depend on the kind of row.
class UIWindowView : public UIWindow {
 public:
  NAMED_MEMBER_ENUM(eSortPos, First, Center);

  static void Describe(Schema<UIWindowView>& schema);

  // Makes the cells afresh. Without `forceMax` there are only a screenful and a few, from row `startIndex` on.
  void InitList(int startIndex = 0, bool forceMax = true, bool autoSortPos = false);
  void UpdateList(bool forceMax = true, bool autoSortPos = false) { InitList(0, forceMax, autoSortPos); }
  void UpdateItemAll();
  // After rows were changed in place: numbers the cells from 0, and redraws them and the window.
  void UpdateAllItemIndex();
  // 0 is the top or the left, 1 the other end.
  void SetDragAmount(float rate);
  float GetDragAmount();
  void MoveIndex(int index);
  void Find(int index);
  virtual void StopDrag();
  virtual void UpdateNoList();
  virtual void OnItemAction(int /*index*/) {}
  virtual void OnUpdate() {}
  virtual void InitSortPos(eSortPos sortPos);
  virtual void ResetPosition() { SetDragAmount(0); }

  Ref<GuiScroll> scrollRect();
  Ref<SceneNode> ItemNode();
  Ref<GuiLayout> layoutGroup();
  bool IsVertical();
  bool IsHorizontal();
  // These are along the axis that scrolls.
  float viewSize();
  float itemTotalSize();
  float moveSize() { return std::max(0.0f, itemTotalSize() - viewSize()); }
  bool ShouldMove() { return moveSize() > 0; }
  float CellSize();
  float Spacing();
  int ViewItemCount() { return Math::FloorToInt(viewSize() / CellSize()); }

  void EachFrame() override {
    OnUpdate();
    FollowScroll();
  }

  Ref<SceneNode> NoList;  // Shown when there are no rows.
  std::string NoListImg;
  eSortPos SortPos = eSortPos::First;
  Ref<GuiScroll> ScrollView;  // The first one in the window, unless the template names another.
  int ExtraBuffer = 10;
  // A long grid that scrolls up and down keeps cells only for the rows in view and a few around them, and hands
  // them the rows that scroll into view. Only the cells' count and their rows change; the cells stay.
  bool OnlyVisibleRows = false;
  int PoolSize = 0;
  int DataStartIndex = 0;

 protected:
  virtual int RowCount() const = 0;
  virtual std::string_view CellName() const = 0;
  virtual std::vector<Ref<BaseLayoutItem>> Cells() const = 0;
  virtual void SetCells(const std::vector<Ref<BaseLayoutItem>>& cells) = 0;
  virtual void BindCell(Ref<BaseLayoutItem> cell, int index) = 0;
  Ref<BaseLayoutItem> CellOf(int index) const;

 private:
  float Along(Vec2 size, float neither);
  Ref<BaseLayoutItem> MakeCell(int number);
  // How many cells a row of the grid holds, and the rows from the first that the cells hold now.
  bool IsWindowed();
  int GridColumns();
  void PlaceWindow(int firstRow);
  void FollowScroll();
  // Gives a cell the row `index` to show, or hides it past the last row; the layout puts it in its place.
  void PrepareListItemWithIndex(Ref<BaseLayoutItem> cell, int index);

  GuiInsets GridPadding;  // the grid's own, before the rows out of view were added to it
  bool HasGridPadding = false;
  int FirstRow = 0, WindowRows = 0;

  float _cellSize = -1;
};

// A window that shows one cell for each row of DataList: fill that, then call InitList.
template <class TData, class TLayoutItem>
class UIWindowScrollView : public UIWindowView {
 public:
  // Both are empty for an index that has none.
  Shared<TData> GetData(int index) const { return index >= 0 && index < RowCount() ? DataList[index] : nullptr; }
  Ref<TLayoutItem> GetLayoutItem(int index) const { return CellOf(index).template As<TLayoutItem>(); }

  std::vector<Shared<TData>> DataList;
  std::vector<Ref<TLayoutItem>> LayoutItemList;

 private:
  int RowCount() const final { return static_cast<int>(DataList.size()); }
  std::string_view CellName() const final { return TypeName<TLayoutItem>(); }
  std::vector<Ref<BaseLayoutItem>> Cells() const final { return {LayoutItemList.begin(), LayoutItemList.end()}; }
  void SetCells(const std::vector<Ref<BaseLayoutItem>>& cells) final {
    LayoutItemList.clear();
    for (const auto& cell : cells) LayoutItemList.push_back(cell.template As<TLayoutItem>());
  }
  void BindCell(Ref<BaseLayoutItem> cell, int index) final {
    cell.template As<TLayoutItem>()->Init(this, ItemNode(), index, GetData(index));
  }
};
