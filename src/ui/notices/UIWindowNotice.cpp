#include "ui/notices/UIWindowNotice.h"

#include "engine/gui/GuiRect.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "ui/notices/UIItemNotice.h"

REGISTER_COMPONENT(UIWindowNotice);

namespace {

Vec2 StartPos(int layer) { return {0, layer == 1 ? 0 : layer == 2 ? -150 : 150}; }

// How far down (in reference pixels) a line that is to rise to `to` must stand to keep clear of the title bar of the
// open window: over it, the line would hide which window it is. It stands just below the bar instead.
float BelowTitleBar(const UIItemNotice& line, Vec2 to) {
  constexpr float kGap = 4;  // screen pixels
  const Ref<UIWindow> top = UIWindow::TopWindow;
  const Ref<SceneNode> header = top && top->IsShow() ? top->GetNode().FindChild("Frame/Header") : nullptr;
  const Ref<GuiRect> bar = header && header->IsActiveInTree() ? header->Get<GuiRect>() : nullptr;
  if (!bar) return 0;
  const Rect2 title = bar->ScreenBounds(), box = line.BoxAt(to);
  if (!box.Overlaps(title)) return 0;
  const float screenDrop = box.Top() - title.y + kGap;
  return screenDrop / Extension::GetSizeByScreen({0, 1, 0}).y;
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
  const Vec2 from = StartPos(layer) - Vec2(0, BelowTitleBar(*line, StartPos(layer) + Rise));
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
