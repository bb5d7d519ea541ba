#include "ui/HudCover.h"

#include "engine/core/ClassTest.h"
#include "engine/gui/GuiGraphic.h"
#include "engine/render/Screen.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/notices/UIWindowNotice.h"

namespace HudCover {

namespace {

// A band across most of the screen, as the skill cut-in is, is a passing show and not a part to keep clear.
constexpr float kWidestPart = 0.6f;  // of the screen's width
constexpr float kFaintest = 0.05f;   // alpha below which a part is not seen

struct Parts {
  int Frame = -1;
  std::vector<Rect2> Rects;
  std::vector<Ref<GuiGraphic>> Graphics;  // kept from frame to frame for its room alone
};

// As GetAllBelow<GuiGraphic>() gathers them, in the same order, into a list that keeps its room.
void GatherGraphics(const SceneNode& node, std::vector<Ref<GuiGraphic>>& found) {
  for (Component* part : node.PeekComponents()) {
    if (IsA<GuiGraphic>(part)) found.emplace_back(static_cast<GuiGraphic*>(part));
  }
  for (const SceneNode* child : node.PeekChildren()) {
    if (child->IsActiveSelf()) GatherGraphics(*child, found);
  }
}

}  // namespace

const std::vector<Rect2>& ShownParts() {
  static PerRun<Parts> parts;
  if (parts->Frame == Clock::Frame()) return parts->Rects;
  parts->Frame = Clock::Frame();
  parts->Rects.clear();
  // Only windows that are already made: asking the window manager would make them.
  const float widest = kWidestPart * Screen::Size().x;
  for (const Ref<UIWindow>& window :
       {Ref<UIWindowControl>(UIWindowControl::This).As<UIWindow>(), UIWindowWorldHud::Inst().As<UIWindow>(),
        UIWindowWorldMain::Inst().As<UIWindow>()}) {
    if (!window || !window->GetNode().IsActiveInTree()) continue;
    parts->Graphics.clear();
    GatherGraphics(window->GetNode(), parts->Graphics);
    for (const Ref<GuiGraphic>& graphic : parts->Graphics) {
      if (!graphic->IsActiveAndEnabled() || graphic->Color.a * graphic->RenderAlpha < kFaintest) continue;
      const Ref<GuiRect> rect = graphic->Rect();
      if (!rect) continue;
      const Rect2 box = rect->ScreenBounds();
      if (box.width <= 0 || box.height <= 0 || box.width > widest) continue;
      parts->Rects.push_back(box);
    }
  }
  // A toast line, however wide, is read before what it covers.
  std::ranges::copy(UIWindowNotice::ShownLines(), std::back_inserter(parts->Rects));
  return parts->Rects;
}

bool Covers(const Rect2& screenRect) {
  if (screenRect.width <= 0 || screenRect.height <= 0) return false;
  return std::ranges::any_of(ShownParts(), [&](const Rect2& part) { return part.Overlaps(screenRect); });
}

}  // namespace HudCover
