#pragma once

#include "engine/Core.h"

class GuiLabel;
class GuiRect;

// A label that always shows how many of one item the player has, in the backpack and the storage together.
class UIItemCountText : public Component {
 public:
  static void Describe(Schema<UIItemCountText>& schema);

  void UpdateCount();
  void UpdateLayout();
  static void Refresh(const std::string& itemID);
  static void Clear();

  void WhenStarted() override;
  void WhenEnabled() override;
  void WhenDestroyed() override;

  std::string Format;  // the count is {0}; empty is the bare number
  std::string ItemID;
  std::vector<Ref<GuiRect>> Layouts;  // rebuilt after the text changes
  Ref<GuiLabel> MyText;
  int Count = 0;
  bool Valid = false;

  static PerRun<std::vector<Ref<UIItemCountText>>> List;

 private:
  Routine RebuildLater();
};
