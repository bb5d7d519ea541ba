/*
 * Puts a question to the player and keeps what is needed to report the answer. ShowMsg and
 * ShowCounter open it with different kinds of callback, one beside a string value and one beside a
 * count from `cur` up to `max`. OnOK, OnAds and Close are the three ways out, and they all meet in
 * Answer, which differs for them only in the result it is given.
 */
#pragma once

#include "ui/MESSAGE.h"
#include "ui/framework/UIWindow.h"

class GuiButton;
class GuiImage;
class GuiLabel;
class GuiSlider;
class UIAdsButton;

// The one message box: a title, a text, the buttons of its type and perhaps a count slider. MESSAGE is the way to it.
class UIWindowMessage : public UIWindow {
 public:
  static void Describe(Schema<UIWindowMessage>& schema);

  void ShowMsg(eMessageType type, const std::string& title, const std::string& content, const std::string& value,
               MESSAGE::CallbackDelegate callback);
  void ShowCounter(eMessageType type, const std::string& title, const std::string& content, int cur, int max,
                   MESSAGE::CallbackCountDelegate callbackCount);
  // Takes a source of text rather than a text, so whatever the function captures must stay valid
  // for as long as the window may call it.
  void UpdateContent(std::function<std::string()> getContent);

  void OnOK() { Answer(eMessageResultType::OK); }
  void OnAds() { Answer(eMessageResultType::Ads); }
  // Being virtual, this also catches a close made through a UIWindow reference: it goes to Answer
  // as Cancel, not straight to the base class.
  void Close() override { Answer(eMessageResultType::Cancel); }
  void EachFrame() override;

 private:
  void ResetUI();
  void Open(eMessageType type, const std::string& title, const std::string& content);
  void SetTitle(const std::string& title);
  void UpdateBtn(eMessageType type);
  void SetCounter(int cur, int max);
  void UpdateCounter();
  void Answer(eMessageResultType type);
  void OnCallback(eMessageResultType type);

  float ContentMin = 0;  // What the box needs besides its text.
  float BgMin = 0, BgMax = 0;
  std::string DefaultTitle;
  Ref<GuiRect> Bg, Counter, Line;
  Ref<GuiLabel> Title, Content, CounterText, RepairValue, UseItemCount;
  Ref<GuiSlider> CounterSlider;
  Ref<GuiButton> OKBtn, CancelBtn, RepairBtn, UseItemBtn, TrashBtn;
  Ref<UIAdsButton> FreeAdsBtn;
  Ref<GuiImage> UseItemIcon;

  MESSAGE::CallbackDelegate Callback;
  MESSAGE::CallbackCountDelegate CallbackCount;
  std::string Value;
  std::function<std::string()> UpdateGetContent;
};
