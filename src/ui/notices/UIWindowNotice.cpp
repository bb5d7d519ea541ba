#include "ui/notices/UIWindowNotice.h"

#include "engine/gui/GuiRect.h"
#include "engine/render/Screen.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "ui/UIPopupGathering.h"
#include "ui/notices/UIItemNotice.h"

REGISTER_COMPONENT(UIWindowNotice);

namespace {

Vec2 StartPos(int layer) { return {0, layer == 1 ? 0 : layer == 2 ? -150 : 150}; }

// What a line at rest is not to lie over, in screen pixels: the title bar of the open window, for over it the line
// would hide which window it is, and the loot of an opened crate, which is read as the line comes.
std::vector<Rect2> KeptClear() {
  std::vector<Rect2> kept;
  const Ref<UIWindow> top = UIWindow::TopWindow;
  const Ref<SceneNode> header = top && top->IsShow() ? top->GetNode().FindChild("Frame/Header") : nullptr;
  if (const Ref<GuiRect> bar = header && header->IsActiveInTree() ? header->Get<GuiRect>() : nullptr) {
    kept.push_back(bar->ScreenBounds());
  }
  if (const Ref<UIPopupGathering> loot = *UIPopupGathering::Inst; loot && loot->GetNode().IsActiveInTree()) {
    if (const Ref<GuiRect> rect = loot->GetNode().Get<GuiRect>()) kept.push_back(rect->ScreenBounds());
  }
  return kept;
}

// The frame of the open window, beside which, above or below, a line stands rather than over what it shows when there
// is room.
std::optional<Rect2> WindowFrame() {
  const Ref<UIWindow> top = UIWindow::TopWindow;
  if (!top || !top->IsShow()) return std::nullopt;
  // A window of the kit has its frame; a small one of its own has a panel for body.
  Ref<SceneNode> frame = top->GetNode().FindChild("Frame");
  if (!frame) frame = top->GetNode().FindChild("Body");
  const Ref<GuiRect> rect = frame && frame->IsActiveInTree() ? frame->Get<GuiRect>() : nullptr;
  if (!rect) return std::nullopt;
  return rect->ScreenBounds();
}

// How far up (in screen pixels, down when less than 0) a line that is to rise from `from` to `to` must stand to keep
// clear of what the player is reading, on its way and at rest: the nearest place that lies over none of it and stays
// on the screen. Beside the window's frame when there is room, else clear of the title bar and the loot alone.
float ClearRise(const UIItemNotice& line, Vec2 from, Vec2 to) {
  constexpr float kGap = 4;  // screen pixels
  const Rect2 start = line.BoxAt(from), rest = line.BoxAt(to);
  const Rect2 box = Rect2::Between(glm::min(start.Min(), rest.Min()), glm::max(start.Max(), rest.Max()));
  const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
  std::vector<Rect2> kept = KeptClear();
  const std::optional<Rect2> frame = WindowFrame();
  if (kept.empty() && !frame) return 0;
  for (const bool besideFrame : {true, false}) {
    std::vector<Rect2> avoid = kept;
    if (besideFrame) {
      if (!frame) continue;
      avoid.push_back(*frame);
    }
    std::vector<float> rises{0};
    for (const Rect2& part : avoid) {
      rises.push_back(part.Top() + kGap - box.y);
      rises.push_back(part.y - kGap - box.Top());
    }
    std::ranges::sort(rises, {}, [](float rise) { return std::abs(rise); });
    for (const float rise : rises) {
      const Rect2 at = box.Moved({0, rise});
      if (at.y < 0 || at.Top() > screen.Top()) continue;
      if (std::ranges::none_of(avoid, [&](const Rect2& part) { return part.Overlaps(at); })) return rise;
    }
  }
  return 0;
}

}  // namespace

void UIWindowNotice::Show(const std::string& text, float delay, int layer, float duration,
                          Callback<Ref<UIItemNotice>> callback) {
  Show();
  StartRoutine(_Play(text, delay, layer, duration, std::move(callback)));
}

Routine UIWindowNotice::_Play(std::string text, float delay, int layer, float duration,
                              Callback<Ref<UIItemNotice>> callback) {
  ++PendingLines;
  if (delay > 0) co_await RealSeconds{delay};
  --PendingLines;
  if (const auto old = std::exchange(ItemDic[layer], {})) old->PlayClose(0.5f);

  // The title has no pool.
  const Ref<UIItemNotice> line = ObjectPool::IsValid() ? ObjectPool::Spawn<UIItemNotice>(NodeRef())
                                                       : Util::LoadResource<UIItemNotice>("UI/UIItemNotice", NodeRef());
  line->Set(text, duration, {this, &UIWindowNotice::RemoveItems});
  ItemDic[layer] = line;
  line->PlayAlpha(1, 0.1f);
  constexpr Vec2 Rise{0, 30};
  const Vec2 from = StartPos(layer) + Vec2(0, ClearRise(*line, StartPos(layer), StartPos(layer) + Rise) /
                                                  Extension::GetSizeByScreen({0, 1, 0}).y);
  line->Move(from, from + Rise);
  callback(line);
}

void UIWindowNotice::RemoveItems(Ref<UIItemNotice> item) {
  std::erase_if(ItemDic, [&](const auto& entry) { return !entry.second || entry.second == item; });
  if (ItemDic.empty() && PendingLines == 0) Close();
}

std::vector<Rect2> UIWindowNotice::ShownLines() {
  std::vector<Rect2> lines;
  if (!Made || !Made->GetNode().IsActiveInTree()) return lines;
  for (const auto& [layer, line] : Made->ItemDic) {
    if (const auto box = line ? line->ShownBox() : std::nullopt) lines.push_back(*box);
  }
  return lines;
}

void UIWindowNotice::AllClear(int layer) {
  if (const auto line = std::exchange(ItemDic[layer], {})) line->PlayClose(0.3f);
}
