#pragma once

#include "engine/Core.h"

class GuiImage;
class GuiLabel;

// A stat bar, which can also show how far another weapon is ahead or behind.
class UIItemCompareBar : public Component {
 public:
  static void Describe(Schema<UIItemCompareBar>& schema);

  void SetTitle(const std::string& title);
  void SetBar(float cur, float max);
  // Green when `cur` is ahead, red when it is behind; the main bar shows the smaller.
  void SetCompare(float cur, float compare, float max);

  Ref<GuiLabel> Title;
  Ref<GuiImage> Bar, CompareBar, CompareBarImg;
};
