/*
 * Runs timed bars taken from the pool and keeps them stacked in Popups. Play starts the clock and
 * Add stacks the bar; EachFrame moves it until the time is up, then takes it down through Stop and
 * Del and runs the callback. A Stop called earlier ends the bar without the callback.
 */
#include "ui/UIPopupProgress.h"

#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "foundation/ObjectPool.h"
#include "ui/controls/UIItemGauge.h"
#include "ui/framework/UIWindowManager.h"

REGISTER_COMPONENT(UIPopupProgress);

PerRun<std::vector<Ref<UIPopupProgress>>> UIPopupProgress::Popups;

void UIPopupProgress::Describe(Schema<UIPopupProgress>& schema) { FIELDS(Bar, Title); }

Ref<UIPopupProgress> UIPopupProgress::Play(const std::string& title, Rgba barColor, bool reverse, float duration,
                                           ::Callback<> callback) {
  const Ref<UIPopupProgress> popup = ObjectPool::Spawn<UIPopupProgress>(UIWindowManager::Inst()->UIDialog);
  if (!popup) return nullptr;
  popup->Init();
  popup->SetTitle(title);
  if (popup->Bar) popup->Bar->SetColor(barColor);
  // Set before the timed Play, whose first SetValue then draws a reversed bar full from the start.
  popup->Reverse = reverse;
  popup->Play(duration, std::move(callback));
  Add(popup);
  return popup;
}

void UIPopupProgress::Play(float duration, ::Callback<> callback) {
  Duration = duration;
  StartTime = Clock::Now();
  Callback = std::move(callback);
  IsUpdate = true;
  SetValue(0, duration);
}

void UIPopupProgress::SetValue(float cur, float max) {
  if (!Bar) return;
  // A bar of no length is full at once.
  const float v = max > 0 ? std::min(1.0f, cur / max) : 1;
  // At 3 of 12 seconds the bar shows 0.25, or 0.75 when reversed.
  Bar->SetValue(Reverse ? 1 - v : v);
}

bool UIPopupProgress::IsProgress() const { return Duration >= Clock::Now() - StartTime; }

void UIPopupProgress::Stop() {
  if (Removed) return;
  IsUpdate = false;
  Del(this);
}

void UIPopupProgress::SetTitle(const std::string& title) {
  if (Title) Title->Text = title;
}

void UIPopupProgress::Add(Ref<UIPopupProgress> popup) {
  Popups->push_back(popup);
  UpdatePos();
}

void UIPopupProgress::Del(Ref<UIPopupProgress> popup) {
  if (popup) popup->RemovePooly();
  std::erase(*Popups, popup);
  UpdatePos();
}

// The first bar stands at 192, the next ones at 224 and 256, so those above a removed bar move
// down. Null refs are dropped first, as every entry left is dereferenced.
void UIPopupProgress::UpdatePos() {
  std::erase(*Popups, nullptr);
  for (int i = 0; i < std::ssize(*Popups); ++i) {
    (*Popups)[i]->MyRect()->SetAnchoredPosition({0, 192 + 32 * static_cast<float>(i)});
  }
}

void UIPopupProgress::Clear() { Popups->clear(); }

void UIPopupProgress::EachFrame() {
  if (!IsUpdate) return;
  const float elapsed = Clock::Now() - StartTime;
  if (Duration >= elapsed) return SetValue(elapsed, Duration);
  // The bar goes back to the pool before its callback, which may well start another.
  ::Callback<> done = Callback.Take();
  Stop();
  done();
}
