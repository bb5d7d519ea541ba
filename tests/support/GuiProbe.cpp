/*
 * Works out from the live scene which texts a player can read, where a control can be touched, and
 * which texts or things over the field are drawn badly. One visibility floor and one group alpha
 * serve labels, markers, bubbles and controls alike. VisibleLabels, FieldFaults and Locate refresh
 * the layouts before they measure. InkOf and TouchPointOf measure what is there, so whoever calls
 * them directly needs layouts that are up to date.
 */
#include "support/GuiProbe.h"

#include "data/texts/TextData.h"
#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScroll.h"
#include "engine/render/Screen.h"
#include "engine/services/ServiceScreens.h"
#include "engine/text/WorldText.h"
#include "monsters/NPC.h"
#include "ui/BaseDialog.h"
#include "ui/ChatDialog.h"
#include "ui/InteractionDialog.h"
#include "ui/UIItemProductAlarm.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/notices/UIItemNotice.h"
#include "world/BgManager.h"

namespace GuiProbe {
namespace {

constexpr float FaintestVisible = 0.05f;

// Of the groups at and above it; 0 outside any canvas.
float GroupAlpha(Ref<GuiRect> rect) {
  float alpha = rect->GetNode().GetAbove<GuiCanvas>() ? 1 : 0;
  for (; rect; rect = rect->ParentRect()) {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. A group that is switched off does not
    // dim anything.
    if (rect->Live.Group && rect->Live.Group->IsActiveAndEnabled()) alpha *= rect->Live.Group->Alpha;
  }
  return alpha;
}

bool IsVisible(const GuiLabel& label) {
  if (!label.IsActiveAndEnabled() || label.Text.empty() || label.VisibleCharacters == 0) return false;
  const Rect2 bounds = label.Rect()->ScreenBounds();
  // Being partly inside a clipping rectangle is enough. A label that lies wholly outside one of
  // its clipping ancestors has been scrolled away.
  for (Ref<GuiRect> above = label.Rect(); above; above = above->ParentRect()) {
    if (above->Live.Clip && !above->ScreenBounds().Overlaps(bounds)) return false;
  }
  // A horizontal scale of 0 flattens the text to nothing, though the label itself is still active
  // and opaque.
  return Rect2::Between({0, 0}, Screen::Size()).Overlaps(bounds) && label.GetNode().WorldScale().x != 0 &&
         GroupAlpha(label.Rect()) * label.Color.a * label.RenderAlpha >= FaintestVisible;
}

// Matches from the last name upwards. For "UIWindowPause/Close", the node Close takes the last
// name, a Panel between them is passed over, and UIWindowPause takes the first. Any name left at
// the root means no match.
bool IsNamed(const SceneNode& node, std::string_view path) {
  std::vector<std::string> names = Strings::Split(path, '/');
  if (node.Name != names.back()) return false;
  for (const SceneNode* step = &node; step && !names.empty(); step = step->PeekParent()) {
    if (step->Name == names.back()) names.pop_back();
  }
  return names.empty();
}

// A match on a label is turned into the control at or above it, so a button is found by the text
// it holds. One control can be listed twice, by its own name and by its label's text; Locate takes
// the first that works, so that does no harm.
std::vector<Ref<GuiControl>> ControlsCalled(std::string_view what) {
  std::vector<Ref<GuiControl>> controls;
  for (const Ref<GuiRect>& rect : Scene::FindAll<GuiRect>()) {
    const Ref<GuiLabel> label = rect->GetNode().Get<GuiLabel>();
    if (!IsNamed(rect->GetNode(), what) && !(label && RichText::Strip(label->Text) == what)) continue;
    if (const Ref<GuiControl> control = GuiControl::AtOrAbove(rect->NodeRef())) controls.push_back(control);
  }
  return controls;
}

// Goes outwards from the control, so with nested lists the inner one is scrolled first. A control
// beside a list's Content, not under it, does not move that list.
void ScrollTo(const GuiControl& control) {
  for (Ref<SceneNode> node = control.GetNode().Parent(); node; node = node->Parent()) {
    const Ref<GuiScroll> scroll = node->Get<GuiScroll>();
    if (scroll && scroll->IsUsable() && control.GetNode().IsUnder(scroll->Content->NodeRef())) {
      scroll->Reveal(control.Rect());
    }
  }
}

// An empty answer means that the control can be touched. The last two reasons are reached only
// when every sampled point has failed, and they describe just the centre of the control.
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

// Looks within one label at a time, so a phrase split over two labels is not found.
bool Shows(std::string_view text) {
  const auto texts = VisibleTexts();
  return std::any_of(texts.begin(), texts.end(), [&](const auto& shown) { return Strings::Contains(shown, text); });
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A language's own form for numbers, from its texts; empty where the texts lack the row, whose key Get gives instead.
std::string NumberSetting(std::string_view key) {
  std::string text = STRING::Get(key);
  return text == key ? std::string() : text;
}

// Whether the text writes a number with a decimal point in a language that writes another mark. A run of several
// points between digits, as a version has, is not a decimal; nor is a price, which the store writes as it will.
bool HasForeignDecimal(std::string_view text) {
  const std::string mark = NumberSetting("TXT_DECIMAL_MARK");
  // Without a mark of its own, or with the point as its mark, the language has no foreign decimal
  // to find.
  if (mark.empty() || mark == ".") return false;
  // Starts at 1 and stops one short of the end, so both neighbours of the point exist; texts under
  // three characters skip the loop.
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] != '.' || !IsDigit(text[i - 1]) || !IsDigit(text[i + 1])) continue;
    // Widens to the whole run of digits and points. "0.5" holds one point and is reported, "1.2.3"
    // holds two and is passed, and "$4.99" is passed for the sign right before it.
    size_t start = i, end = i + 1;
    while (start > 0 && (IsDigit(text[start - 1]) || text[start - 1] == '.')) --start;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
    const std::string_view before = text.substr(0, start);
    const bool isPrice = std::ranges::any_of(std::initializer_list<std::string_view>{"$", "\u20AC", "\u00A3", "\u00A5"},
                                             [&](std::string_view sign) { return before.ends_with(sign); });
    if (!isPrice && std::ranges::count(text.substr(start, end - start), '.') == 1) return true;
  }
  return false;
}

// Whether a percent sign follows a digit straight on in a language that sets it apart.
bool HasForeignPercent(std::string_view text) {
  const std::string percent = NumberSetting("TXT_PERCENT_SIGN");
  if (percent.empty() || percent == "%") return false;
  // "50%" is reported, while "50 %" is not, as a space stands before the sign.
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '%' && IsDigit(text[i - 1])) return true;
  }
  return false;
}

// The local service providers' screens stand in for a platform's own, which writes numbers its own way.
const char* NumberFault(const GuiLabel& label) {
  if (label.GetNode().GetAbove<ServiceList>() || label.GetNode().GetAbove<StoreSheet>()) return nullptr;
  const std::string text = RichText::Strip(label.Text);
  // A label gives one fault at most: "1.5%" is reported for its point and the percent sign goes
  // unmentioned.
  return HasForeignDecimal(text)   ? "writes a decimal point"
         : HasForeignPercent(text) ? "writes a bare percent sign"
                                   : nullptr;
}

}  // namespace

// Takes the preferred size, scales it by the shown font size over the set one, then turns layout
// units into pixels. Say a rectangle of 200 by 50 units covers 400 by 100 pixels, and a font of 40
// is shown at 20: text preferring 160 by 40 units takes 160 by 40 pixels.
Rect2 InkOf(GuiLabel& label) {
  const Rect2 box = label.Rect()->ScreenBounds();
  const Vec2 units = label.Rect()->Size();
  // Both sizes are divisors below, so without them the whole rectangle is the answer.
  if (units.x <= 0 || units.y <= 0 || label.FontSize <= 0) return box;
  const float scale = label.ShownSize() / label.FontSize;
  const Vec2 size =
      glm::min(box.Size(), Vec2(label.PreferredWidth(), label.PreferredHeight()) * scale * box.Size() / units);
  // The alignment shares out the room left over. With 240 pixels spare across and a fraction of
  // 0.5, the letters begin 120 pixels in.
  const Vec2 at = box.Min() + (box.Size() - size) * FractionOf(label.Align);
  return Rect2::Between(at, at + size);
}

std::vector<std::string> TextFaults() {
  std::vector<std::string> faults;
  for (const Ref<GuiLabel>& label : VisibleLabels()) {
    // The first fault found wins: a missing glyph, then overflow, then the way numbers are
    // written.
    const char* fault = label->LacksGlyph() ? "lacks a glyph" : label->Overflows() ? "overflows" : NumberFault(*label);
    if (fault) faults.push_back(Format("{0} {1}: {2}", label->GetNode().DebugName(), fault, label->Text));
  }
  return faults;
}

namespace {

// Something on the screen over the field, and whose it is: two parts of one plate or one toast may meet.
struct Piece {
  enum class Kind { Field, Toast, Hud } Of;
  // Used only to tell whether two pieces belong together. It is a bare pointer, so a piece must
  // not outlive the scene state it was read from.
  const SceneNode* Owner;
  Rect2 Box;
  std::string What;
};

bool IsInToast(const SceneNode& node) { return node.GetAbove<UIItemNotice>() || node.GetAbove<UIItemProductAlarm>(); }

// With no owner given, labels of one dialog share that dialog as owner and may meet, while a label
// outside any dialog owns itself and can clash with every other.
void AddLabels(std::vector<Piece>& pieces, Piece::Kind kind, const SceneNode& below, const SceneNode* owner) {
  for (const Ref<GuiLabel>& label : below.GetAllBelow<GuiLabel>()) {
    // Toasts are gathered separately under their own owner. Counted again as part of a HUD window,
    // a toast would be reported as lying over itself.
    if (!IsVisible(*label) || (kind == Piece::Kind::Hud && IsInToast(label->GetNode()))) continue;
    const SceneNode* whose = owner;
    if (!whose) {
      const Ref<BaseDialog> dialog = label->GetNode().GetAbove<BaseDialog>();
      whose = dialog ? &dialog->GetNode() : &label->GetNode();
    }
    pieces.push_back({kind, whose, InkOf(*label), Format("\"{0}\"", RichText::Strip(label->Text))});
  }
}

std::vector<Piece> FieldPieces() {
  std::vector<Piece> pieces;
  // Without a window manager nothing is collected, not even the names of NPCs.
  if (!UIWindowManager::IsValid()) return pieces;
  if (const Ref<SceneNode> layer = UIWindowManager::Inst()->UIDialog; layer && layer->IsActiveInTree()) {
    AddLabels(pieces, Piece::Kind::Field, *layer, nullptr);
    // The lit mark of what the leader stands by, which the action button would use: a far view of a whole zone
    // crowds the small unlit ones, as it does the names on the ground.
    for (const Ref<InteractionDialog>& marker : layer->GetAllBelow<InteractionDialog>()) {
      const Ref<GuiImage> lit = marker->Activated;
      if (lit && lit->IsActiveAndEnabled() && GroupAlpha(lit->Rect()) >= FaintestVisible)
        pieces.push_back({Piece::Kind::Field, &marker->GetNode(), lit->Rect()->ScreenBounds(), "a talk marker"});
    }
    for (const Ref<ChatDialog>& bubble : layer->GetAllBelow<ChatDialog>()) {
      if (bubble->GetNode().IsActiveInTree() && GroupAlpha(bubble->MyRect()) >= FaintestVisible)
        pieces.push_back({Piece::Kind::Field, &bubble->GetNode(), bubble->Outline(), "a speech bubble"});
    }
  }
  if (BgManager::IsValid()) {
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      // A null NPC gives no name here, and the test of name comes first below, so its label is not
      // read.
      const auto name = npc ? npc->NameOnScreen() : std::nullopt;
      if (name && npc->Name->Color.a >= FaintestVisible)
        pieces.push_back({Piece::Kind::Field, &npc->GetNode(), *name, Format("\"{0}\"", npc->Name->Text)});
    }
  }
  for (const Ref<UIItemNotice>& toast : Scene::FindAll<UIItemNotice>()) {
    AddLabels(pieces, Piece::Kind::Toast, toast->GetNode(), &toast->GetNode());
  }
  for (const Ref<UIItemProductAlarm>& toast : Scene::FindAll<UIItemProductAlarm>()) {
    AddLabels(pieces, Piece::Kind::Toast, toast->GetNode(), &toast->GetNode());
  }
  // Everything in a window has the window as owner. A control counts with its whole rectangle, a
  // label only with its letters, so a name under a button's empty edge is still reported.
  const auto addHud = [&](Ref<Component> window) {
    if (!window || !window->GetNode().IsActiveInTree()) return;
    AddLabels(pieces, Piece::Kind::Hud, window->GetNode(), &window->GetNode());
    for (const Ref<GuiControl>& control : window->GetNode().GetAllBelow<GuiControl>()) {
      if (control->IsActiveAndEnabled() && GroupAlpha(control->Rect()) >= FaintestVisible &&
          !IsInToast(control->GetNode()))
        pieces.push_back(
            {Piece::Kind::Hud, &window->GetNode(), control->Rect()->ScreenBounds(), control->GetNode().DebugName()});
    }
  };
  addHud(UIWindowControl::This);
  addHud(UIWindowManager::Find<UIWindowWorldHud>());
  addHud(UIWindowManager::Find<UIWindowWorldMain>());
  return pieces;
}

// More than a sliver: outlines and shadows may touch.
bool LieOver(const Rect2& a, const Rect2& b) {
  // The overlap must exceed this both ways: 10 by 2 pixels is passed, 3 by 3 is not. Rectangles
  // that lie apart give a negative extent and are passed too.
  constexpr float kSliver = 2;  // pixels
  const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
  return high.x - low.x > kSliver && high.y - low.y > kSliver;
}

}  // namespace

std::vector<std::string> FieldFaults() {
  GuiCanvas::UpdateLayouts();
  using enum Piece::Kind;
  const std::vector<Piece> pieces = FieldPieces();
  std::vector<std::string> faults;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Starting after i compares each pair once and nothing with itself.
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const Piece &a = pieces[i], &b = pieces[j];
      // The HUD's own layout is not judged, even between two windows. Field pieces and toasts are
      // compared within their kind as well, unless they have one owner.
      if (a.Owner == b.Owner || (a.Of == Hud && b.Of == Hud) || !LieOver(a.Box, b.Box)) continue;
      faults.push_back(Format("{0} lies over {1}", a.What, b.What));
    }
  }
  return faults;
}

// Tries 25 points, the middle row first and the centre first of all, so a touch lands centrally if
// it can. For a control 100 pixels wide from x 200, each row tries 250, 225, 275, 202 and 298. The
// outer fractions reach controls of which only an edge is free. An empty result means that none of
// these points hit the control.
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
    // Scrolls only when no point can be touched, so a list that already shows the control stays
    // where it is.
    if (!TouchPointOf(control)) ScrollTo(*control);
    const std::string why = WhyUnusable(control);
    // An empty reason means that TouchPointOf has just found a point, so its result can be
    // dereferenced. Controls that fail only add their reason, and the search goes on to the next
    // match.
    if (why.empty()) return *TouchPointOf(control);
    reasons.push_back(control->GetNode().DebugName() + " " + why);
  }
  // No reasons means that nothing matched at all, so the visible texts are listed to show which
  // screen the test is really on.
  if (reasons.empty())
    reasons.push_back("no such control is shown; the screen says " + Strings::Join(VisibleTexts(), " | "));
  throw std::runtime_error(Format("cannot touch '{0}': {1}", what, Strings::Join(reasons, "; ")));
}

}  // namespace GuiProbe
