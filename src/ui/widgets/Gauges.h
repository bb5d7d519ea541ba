#pragma once

#include "engine/gui/GuiImage.h"

// A bar that fills by growing wider, so that its sliced ends keep their shape.
class UIFillWidth : public Component {
 public:
  static void Describe(Schema<UIFillWidth>& schema);
  void SetFill(float value);

  Ref<GuiImage> Fill;
  float Max = 0;  // The full width.
  float Value = 1;
};

// A row of dots, of which the first few are lit.
class UIDotProgress : public Component {
 public:
  static void Describe(Schema<UIDotProgress>& schema);
  float Value() const { return mValue; }
  void SetValue(float value);
  int Count() const { return static_cast<int>(Progress.size()); }

  std::vector<Ref<GuiImage>> Progress;
  bool IsFloor = true;

 private:
  void OnChangeValue();

  float mValue = 1;
};
