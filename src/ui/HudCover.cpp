#include "ui/HudCover.h"

#include <array>

#include "engine/gui/GuiGraphic.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Screen.h"
#include "ui/UIPopupMonologue.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/notices/UIWindowNotice.h"
#include "windows/widgets/UIChar.h"

namespace HudCover {

namespace {

// A band across most of the screen, as the skill cut-in is, is a passing show and not a part to keep clear.
constexpr float kWidestPart = 0.6f;  // of the screen's width
constexpr float kFaintest = 0.05f;   // alpha below which a part is not seen

// Every graphic below a window, shown or not, in the order of its tree: kept while no part or node joins or leaves
// the window's tree, so that a frame reads the list and not the whole tree.
struct Window {
  Ref<const SceneNode> Node;
  uint32_t Revision = 0;
  std::vector<Ref<GuiGraphic>> Graphics;
};

struct Parts {
  int Frame = -1;
  std::vector<Rect2> Rects;
  std::array<Window, 3> Windows;
};

// Whether no node between the graphic and the window is hidden, as a walk down the window's shown nodes finds it.
bool UnderShownNodes(const GuiGraphic& graphic, const SceneNode& window) {
  for (const SceneNode* node = &graphic.GetNode(); node && node != &window; node = node->PeekParent()) {
    if (!node->IsActiveSelf()) return false;
  }
  return true;
}

}  // namespace

const std::vector<Rect2>& ShownParts() {
  static PerRun<Parts> parts;
  if (parts->Frame == Clock::Frame()) return parts->Rects;
  parts->Frame = Clock::Frame();
  parts->Rects.clear();
  // Only windows that are already made: asking the window manager would make them.
  const float widest = kWidestPart * Screen::Size().x;
  const std::array<Ref<UIWindow>, 3> windows{Ref<UIWindowControl>(UIWindowControl::This).As<UIWindow>(),
                                             UIWindowWorldHud::Inst().As<UIWindow>(),
                                             UIWindowWorldMain::Inst().As<UIWindow>()};
  for (size_t i = 0; i < windows.size(); ++i) {
    if (!windows[i] || !windows[i]->GetNode().IsActiveInTree()) continue;
    const SceneNode& node = windows[i]->GetNode();
    Window& kept = parts->Windows[i];
    if (kept.Node != &node || kept.Revision != node.BelowRevision()) {
      kept.Node = &node;
      kept.Revision = node.BelowRevision();
      kept.Graphics = node.GetAllBelow<GuiGraphic>(Among::All);
    }
    for (const Ref<GuiGraphic>& graphic : kept.Graphics) {
      if (!graphic || !graphic->IsActiveAndEnabled() || !UnderShownNodes(*graphic, node) ||
          graphic->Color.a * graphic->RenderAlpha < kFaintest) {
        continue;
      }
      const Ref<GuiRect> rect = graphic->Rect();
      if (!rect) continue;
      const Rect2 box = rect->ScreenBounds();
      if (box.width <= 0 || box.height <= 0 || box.width > widest) continue;
      parts->Rects.push_back(box);
    }
  }
  // A toast line, however wide, is read before what it covers; so is a speaker's line under the top of the screen, her
  // portrait and the plate of her words.
  std::ranges::copy(UIWindowNotice::ShownLines(), std::back_inserter(parts->Rects));
  if (const Ref<UIPopupMonologue> line = *UIPopupMonologue::Inst;
      line && line->Group && line->Group->Alpha >= kFaintest && line->Bg && line->Bg->IsActiveAndEnabled()) {
    parts->Rects.push_back(line->Bg->Rect()->ScreenBounds());
    if (line->Char) {
      if (const auto portrait = line->Char->GetNode().Get<GuiRect>()) parts->Rects.push_back(portrait->ScreenBounds());
    }
  }
  return parts->Rects;
}

bool Covers(const Rect2& screenRect) {
  if (screenRect.width <= 0 || screenRect.height <= 0) return false;
  return std::ranges::any_of(ShownParts(), [&](const Rect2& part) { return part.Overlaps(screenRect); });
}

}  // namespace HudCover
