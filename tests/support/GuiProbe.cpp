#include "support/GuiProbe.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "engine/render/Screen.h"

namespace GuiProbe {
namespace {

constexpr float FaintestVisible = 0.05f;

// Of the groups at and above it; 0 outside any canvas.
float GroupAlpha(Ref<GuiRect> rect) {
  float alpha = rect->GetNode().GetAbove<GuiCanvas>() ? 1 : 0;
  for (; rect; rect = rect->ParentRect()) {
    if (rect->Live.Group && rect->Live.Group->IsActiveAndEnabled()) alpha *= rect->Live.Group->Alpha;
  }
  return alpha;
}

bool IsVisible(const GuiLabel& label) {
  if (!label.IsActiveAndEnabled() || label.Text.empty() || label.VisibleCharacters == 0) return false;
  const Rect2 bounds = label.Rect()->ScreenBounds();
  for (Ref<GuiRect> above = label.Rect(); above; above = above->ParentRect()) {
    if (above->Live.Clip && !above->ScreenBounds().Overlaps(bounds)) return false;
  }
  return Rect2::Between({0, 0}, Screen::Size()).Overlaps(bounds) && label.GetNode().WorldScale().x != 0 &&
         GroupAlpha(label.Rect()) * label.Color.a * label.RenderAlpha >= FaintestVisible;
}

bool IsNamed(const SceneNode& node, std::string_view path) {
  std::vector<std::string> names = Strings::Split(path, '/');
  if (node.Name != names.back()) return false;
  for (const SceneNode* step = &node; step && !names.empty(); step = step->PeekParent()) {
    if (step->Name == names.back()) names.pop_back();
  }
  return names.empty();
}

std::vector<Ref<GuiControl>> ControlsCalled(std::string_view what) {
  std::vector<Ref<GuiControl>> controls;
  for (const Ref<GuiRect>& rect : Scene::FindAll<GuiRect>()) {
    const Ref<GuiLabel> label = rect->GetNode().Get<GuiLabel>();
    if (!IsNamed(rect->GetNode(), what) && !(label && RichText::Strip(label->Text) == what)) continue;
    if (const Ref<GuiControl> control = GuiControl::AtOrAbove(rect->NodeRef())) controls.push_back(control);
  }
  return controls;
}

void ScrollTo(const GuiControl& control) {
  for (Ref<SceneNode> node = control.GetNode().Parent(); node; node = node->Parent()) {
    const Ref<GuiScroll> scroll = node->Get<GuiScroll>();
    if (scroll && scroll->IsUsable() && control.GetNode().IsUnder(scroll->Content->NodeRef())) {
      scroll->Reveal(control.Rect());
    }
  }
}

std::string WhyUnusable(const Ref<GuiControl>& control) {
  if (!control->IsUsable()) return "is not interactable";
  if (GroupAlpha(control->Rect()) < FaintestVisible) return "is invisible";
  if (TouchPointOf(control)) return {};
  const auto hits = GuiCanvas::HitsAt(control->Rect()->ScreenBounds().Center());
  return hits.empty() ? "is out of reach" : "is covered by " + hits.front()->DebugName();
}

}  // namespace

std::vector<Ref<GuiLabel>> VisibleLabels() {
  GuiCanvas::UpdateLayouts();
  auto labels = Scene::FindAll<GuiLabel>();
  std::erase_if(labels, [](const Ref<GuiLabel>& label) { return !IsVisible(*label); });
  return labels;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Ref<GuiLabel>& label : VisibleLabels()) texts.push_back(RichText::Strip(label->Text));
  return texts;
}

bool Shows(std::string_view text) {
  const auto texts = VisibleTexts();
  return std::any_of(texts.begin(), texts.end(), [&](const auto& shown) { return Strings::Contains(shown, text); });
}

std::vector<std::string> TextFaults() {
  std::vector<std::string> faults;
  for (const Ref<GuiLabel>& label : VisibleLabels()) {
    const char* fault = label->LacksGlyph() ? "lacks a glyph" : label->Overflows() ? "overflows" : nullptr;
    if (fault) faults.push_back(Format("{0} {1}: {2}", label->GetNode().DebugName(), fault, label->Text));
  }
  return faults;
}

std::optional<Vec2> TouchPointOf(Ref<GuiControl> control) {
  const Rect2 bounds = control->Rect()->ScreenBounds(), screen = Rect2::Between({0, 0}, Screen::Size());
  constexpr std::array Fractions = {0.5f, 0.25f, 0.75f, 0.02f, 0.98f};
  for (const float y : Fractions) {
    for (const float x : Fractions) {
      const Vec2 point = bounds.Min() + bounds.Size() * Vec2(x, y);
      if (screen.Contains(point) && GuiCanvas::ControlAt(point) == control) return point;
    }
  }
  return std::nullopt;
}

Vec2 Locate(std::string_view what) {
  GuiCanvas::UpdateLayouts();
  std::vector<std::string> reasons;
  for (const Ref<GuiControl>& control : ControlsCalled(what)) {
    if (!TouchPointOf(control)) ScrollTo(*control);
    const std::string why = WhyUnusable(control);
    if (why.empty()) return *TouchPointOf(control);
    reasons.push_back(control->GetNode().DebugName() + " " + why);
  }
  if (reasons.empty())
    reasons.push_back("no such control is shown; the screen says " + Strings::Join(VisibleTexts(), " | "));
  throw std::runtime_error(Format("cannot touch '{0}': {1}", what, Strings::Join(reasons, "; ")));
}

}  // namespace GuiProbe
