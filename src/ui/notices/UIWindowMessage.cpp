/*
 * Shows a message box whose buttons depend on the message type, with an optional slider to pick a
 * count. ShowMsg and ShowCounter both clear what the last message left, store their own value and
 * callback, and then call Open, which sizes the box, picks the buttons and shows it. An answer
 * closes the box before the callback hears of it. While open, the text can be refreshed each frame
 * from a function given to UpdateContent.
 */
#include "ui/notices/UIWindowMessage.h"

#include "data/common/SpriteInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiSlider.h"
#include "foundation/Extension.Collections.h"
#include "foundation/Extension.Gui.h"
#include "foundation/Util.Scene.h"
#include "ui/widgets/UIAdsButton.h"

REGISTER_COMPONENT(UIWindowMessage);

void UIWindowMessage::Describe(Schema<UIWindowMessage>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(ContentMin, BgMin, BgMax, DefaultTitle, Bg, Title, Content, Counter, CounterSlider, CounterText, OKBtn,
         CancelBtn, RepairBtn, UseItemBtn, TrashBtn, FreeAdsBtn, Line, RepairValue, UseItemIcon, UseItemCount);
  OPERATIONS(OnOK, OnAds, UpdateCounter);
}

void UIWindowMessage::ShowMsg(eMessageType type, const std::string& title, const std::string& content,
                              const std::string& value, MESSAGE::CallbackDelegate callback) {
  ResetUI();
  Value = value;
  Callback = std::move(callback);
  Open(type, title, content);
}

void UIWindowMessage::ShowCounter(eMessageType type, const std::string& title, const std::string& content, int cur,
                                  int max, MESSAGE::CallbackCountDelegate callbackCount) {
  ResetUI();
  // Has to precede Open, which looks at whether the counter is active to make room for the slider.
  SetCounter(cur, max);
  CallbackCount = std::move(callbackCount);
  Open(type, title, content);
}

// One window serves all messages, so a callback or text function left over would act on the next
// one.
void UIWindowMessage::ResetUI() {
  Callback = {};
  CallbackCount = {};
  Value.clear();
  UpdateGetContent = {};
  Util::SetActive(Counter, false);
}

void UIWindowMessage::Open(eMessageType type, const std::string& title, const std::string& content) {
  constexpr float RiseForSlider = 20;
  SetTitle(title);
  Content->Text = content;
  Content->Rect()->SetAnchoredPosition({0, Util::IsActive(Counter) ? RiseForSlider : 0});
  const float sliderRoom = Util::IsActive(Counter) ? 2 * RiseForSlider : 0;
  // A text 100 high with a ContentMin of 80 and the slider's 40 asks for 220, which is then held
  // between BgMin and BgMax.
  Extension::SetHeight(Bg, Math::Clamp(Content->PreferredHeight() + ContentMin + sliderRoom, BgMin, BgMax));
  UpdateBtn(type);
  Show();
  RebuildLayoutGroups();
}

void UIWindowMessage::SetTitle(const std::string& title) {
  Title->Text = title.empty() ? STRING::Get(DefaultTitle) : title;
}

void UIWindowMessage::UpdateBtn(eMessageType type) {
  using enum eMessageType;
  const auto showFor = [type](AnyNode node, std::initializer_list<eMessageType> types) {
    Util::SetActive(node, Extension::Contains(types, type));
  };
  // Each button is set both ways, so those of the last message go away too. AdsRepair gets neither
  // OK nor Cancel, only the ad and repair buttons.
  showFor(OKBtn, {OKCancel, OK, Review, VersionUpdate, LinkShop, ShopBuy});
  showFor(CancelBtn, {OKCancel, Cancel, Review, VersionUpdate, LinkShop, ShopBuy, AdsCancel, UseItem, Trash});
  showFor(FreeAdsBtn, {AdsCancel, AdsRepair});
  showFor(RepairBtn, {AdsRepair});
  showFor(UseItemBtn, {UseItem});
  showFor(TrashBtn, {Trash});
  Util::SetActive(Line, type != OK && type != Cancel);

  if (Util::IsActive(FreeAdsBtn)) FreeAdsBtn->Play();
  if (type == AdsRepair) RepairValue->Text = Value;
  if (type == UseItem) {
    // For UseItem the value must be the icon's name and the count with a bar between, as in
    // "potion|3", which shows x3. Without the bar, at(1) throws.
    const std::vector<std::string> iconAndCount = Strings::Split(Value, '|');
    SPRITE_INFO::SetSprite(UseItemIcon, iconAndCount[0]);
    UseItemCount->Text = Format("x{0}", iconAndCount.at(1));
  }
}

void UIWindowMessage::SetCounter(int cur, int max) {
  // With a max of 1 or less there is nothing to choose and the slider is hidden, but its value is
  // still set, for OnCallback reads it in any case.
  Util::SetActive(Counter, max > 1);
  CounterSlider->Min = 1;
  CounterSlider->Max = static_cast<float>(std::max(max, 1));
  CounterSlider->SetValueSilently(static_cast<float>(cur));
  // The value was set silently, so the text is brought up to date by hand.
  UpdateCounter();
}

void UIWindowMessage::UpdateCounter() {
  CounterText->Text = Format("{0}/{1}", Math::ToInt(CounterSlider->Value()), Math::ToInt(CounterSlider->Max));
}

void UIWindowMessage::UpdateContent(std::function<std::string()> getContent) {
  // Call it after ShowMsg or ShowCounter, which clear the function. The first text is set at once,
  // but the box keeps the height that Open gave it.
  UpdateGetContent = std::move(getContent);
  EachFrame();
}

void UIWindowMessage::EachFrame() {
  if (UpdateGetContent) Content->Text = UpdateGetContent();
}

void UIWindowMessage::Answer(eMessageResultType type) {
  // Closes first, because the callback may open the box again, and a close after it would shut the
  // new message.
  UIWindow::Close();
  OnCallback(type);
}

// Both are taken out first: the one that runs may open the box again, with a callback of its own.
void UIWindowMessage::OnCallback(eMessageResultType type) {
  const auto withCount = CallbackCount.Take();
  // Read before either callback runs, since a box opened by the first one may set the slider to
  // other values.
  const int count = Math::ToInt(CounterSlider->Value());
  Callback.Take()(type);
  // An opening sets only one of the two callbacks, so just one of these calls has something to
  // run.
  withCount(type, count);
}
