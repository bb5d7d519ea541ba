#pragma once

#include "ui/framework/UIWindow.h"

class UIItemNotice;

// Holds the toast lines, and is open while there is one or one is due. NOTICE is the way to it.
class UIWindowNotice : public UIWindow {
 public:
  using UIWindow::Show;
  void Show(const std::string& text, float delay, int layer, float duration, Callback<Ref<UIItemNotice>> callback);
  void AllClear(int layer);
  // The lines that are seen now, in screen pixels; none before the window is made. What stands over things in the
  // world gives way to them as it does to the HUD, for they are drawn over it.
  static std::vector<Rect2> ShownLines();

  void InitCreate() override { Made = this; }

 private:
  inline static Ref<UIWindowNotice> Made;

  void OnDisabled() override { PendingLines = 0; }
  Routine _Play(std::string text, float delay, int layer, float duration, Callback<Ref<UIItemNotice>> callback);
  // Where a line of the layer stands alone, over what is open now.
  static Vec2 HomeOf(const UIItemNotice& line, int layer);
  // Once the window that the line was placed over is closed or covered, to the line's place over what is left.
  Routine _LeaveWithWindow(Ref<UIItemNotice> line, int layer, Ref<UIWindow> window);
  void RemoveItems(Ref<UIItemNotice> item);

  std::map<int, Ref<UIItemNotice>> ItemDic;  // The current line of each layer.
  int PendingLines = 0;
};
