#pragma once

#include "ui/framework/UIWindow.h"

class UIItemNotice;

// Holds the toast lines, and is open while there is one or one is due. NOTICE is the way to it.
class UIWindowNotice : public UIWindow {
 public:
  struct Placing;  // where a line is placed over what is open
  using UIWindow::Show;
  void Show(const std::string& text, float delay, int layer, float duration, Callback<Ref<UIItemNotice>> callback);
  void ShowNews(const std::string& text, float delay);
  void AllClear(int layer);
  // The lines that are seen now, in screen pixels; none before the window is made. What stands over things in the
  // world gives way to them as it does to the HUD, for they are drawn over it.
  static std::vector<Rect2> ShownLines();

  void InitCreate() override { Made = this; }

 private:
  inline static Ref<UIWindowNotice> Made;

  void OnDisabled() override {
    PendingLines = 0;
    NewsCome.clear();
    NewsLet.clear();
  }
  Routine _Play(std::string text, float delay, int layer, float duration, Callback<Ref<UIItemNotice>> callback,
                bool news);
  // Until the news may come: after the news of the layer that came before it, and where the open window leaves it
  // room.
  Routine _HoldNews(std::string text, int layer);
  // Whether a line of the text, come now, would find no place over the open window but over what the window shows.
  bool FindsNoRoom(const std::string& text, int layer);
  // Where a line of the layer stands alone, over what is open now.
  static Vec2 HomeOf(const UIItemNotice& line, int layer, Placing* how = nullptr);
  // The window open over the field now, if any.
  static Ref<UIWindow> OpenWindow();
  // Whenever another window opens over the line's place, or the one it was placed over is closed or covered, to the
  // line's place over what is open then; `window` is the one open as it was placed, none over the field. News is
  // unseen while the window over it leaves it no place but over what the window shows.
  Routine _FollowWindow(Ref<UIItemNotice> line, int layer, Ref<UIWindow> window, bool news);
  void RemoveItems(Ref<UIItemNotice> item);

  std::map<int, Ref<UIItemNotice>> ItemDic;  // The current line of each layer.
  int PendingLines = 0;
  // The news of each layer goes in the order it came: the tickets given out, the tickets let through, and when the
  // last news that was let through came.
  std::map<int, int> NewsCome, NewsLet;
  std::map<int, double> NewsCameAt;
};
