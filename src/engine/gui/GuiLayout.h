#pragma once

#include "engine/core/Alignment.h"
#include "engine/gui/GuiElement.h"

// Places the active children of its node, in their order. A child with no size of its own gets that of its content.
class GuiLayout : public GuiElement {
 public:
  static void Describe(Schema<GuiLayout>& schema);

  // The room that the children need along an axis (0 is x), padding included.
  virtual float Measure(int axis) = 0;
  virtual void Arrange(int axis) = 0;

  GuiInsets Padding;
  Alignment Align = Alignment::TopLeft;

 protected:
  std::vector<Ref<GuiRect>> Items() const;
  // The length inside the padding.
  float Room(int axis) const;
  // How far from the left or the top a block of that length starts.
  float Lead(int axis, float length) const;
  // `offset` counts from the left or the top of the padded box.
  void Put(GuiRect& item, int axis, float offset, float size) const;

  // A subclass's own settings, so that a change of them is noticed.
  using Settings = std::array<float, 6>;
  virtual Settings OwnSettings() const = 0;
  void Refresh() override;

 private:
  std::tuple<GuiInsets, Alignment, Settings> LastSettings;
};

// Children one after another. Those with a Grow share what room is left, or lacking.
class GuiStack : public GuiLayout {
 public:
  static void Describe(Schema<GuiStack>& schema);

  float Measure(int axis) override;
  void Arrange(int axis) override;

  float Spacing = 0;
  bool Stretch = false;  // children take the whole breadth

 protected:
  explicit GuiStack(int axis) : Along(axis) {}
  Settings OwnSettings() const override { return {Spacing, static_cast<float>(Stretch)}; }

 private:
  int Along;
};

// From left to right.
class GuiRow : public GuiStack {
 public:
  GuiRow() : GuiStack(0) { Align = Alignment::Left; }
};

// From top to bottom.
class GuiColumn : public GuiStack {
 public:
  GuiColumn() : GuiStack(1) { Align = Alignment::Top; }
};

// Cells of one size, row by row; or column by column when the number of rows is given.
class GuiGrid : public GuiLayout {
 public:
  static void Describe(Schema<GuiGrid>& schema);

  float Measure(int axis) override;
  void Arrange(int axis) override;

  Vec2 CellSize{96};
  Vec2 Spacing{0};
  int Columns = 0;  // 0 is as many as fit
  int Rows = 0;

 protected:
  Settings OwnSettings() const override;

 private:
  Vec2i Cells(int count) const;
  float Span(int axis, int cells) const;
};
