#include "ui/notices/UIWindowNotice.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiClip.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRect.h"
#include "engine/render/Screen.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Screen.h"
#include "ui/FieldPlates.h"
#include "ui/NOTICE.h"
#include "ui/UIPopupGathering.h"
#include "ui/notices/UIItemNotice.h"

REGISTER_COMPONENT(UIWindowNotice);

struct UIWindowNotice::Placing {
  bool InTitleBar = false;   // in the room of the open window's title bar
  bool OverContent = false;  // over what the open window's frame shows, as is a line that finds no place
};

namespace {

constexpr float kReplacedFade = 0.5f;  // seconds for a line to fade when another takes its place
constexpr float kHeldLook = 0.1f;      // seconds between two looks whether a line's own place has come free
constexpr Vec2 kRise{0, 30};           // reference pixels that a line rises as it comes
constexpr float kNewsRead = 2;         // seconds that news which waited stands before news after it comes
constexpr float kSettle = 0.3f;        // seconds for lines to go to their places once a window has closed

Vec2 StartPos(int layer) { return {0, layer == 1 ? 0 : layer == 2 ? -150 : 150}; }

// What a line at rest is not to lie over, in screen pixels: the title bar of the open window, for over it the line
// would hide which window it is, and the loot of an opened crate, which is read as the line comes. Over the field, the
// squad's figures and plates, which stand in the middle of the screen, where a line of the middle layer, as a caught
// fish's name, stood over them.
std::vector<Rect2> KeptClear() {
  std::vector<Rect2> kept;
  const Ref<UIWindow> top = UIWindow::TopWindow;
  const Ref<SceneNode> header = top && top->IsShow() ? top->GetNode().FindChild("Frame/Header") : nullptr;
  if (const Ref<GuiRect> bar = header && header->IsActiveInTree() ? header->Get<GuiRect>() : nullptr) {
    kept.push_back(bar->ScreenBounds());
  }
  if (!top || !top->IsShow()) std::ranges::copy(FieldPlates::Squad(), std::back_inserter(kept));
  if (const Ref<UIPopupGathering> loot = *UIPopupGathering::Inst; loot && loot->GetNode().IsActiveInTree()) {
    if (const Ref<GuiRect> rect = loot->GetNode().Get<GuiRect>()) kept.push_back(rect->ScreenBounds());
  }
  return kept;
}

// What is seen of `box`, drawn by `rect`, in screen pixels: the part that the clipping rectangles above it leave, none
// where they leave nothing, as of a list's row scrolled out of its view, which passes under the title bar unseen.
std::optional<Rect2> ShownPart(Ref<GuiRect> rect, Rect2 box) {
  for (Ref<GuiRect> above = rect->ParentRect(); above; above = above->ParentRect()) {
    if (!above->Live.Clip || !above->Live.Clip->IsActiveAndEnabled()) continue;
    const Rect2 clip = above->ScreenBounds();
    if (!clip.Overlaps(box)) return std::nullopt;
    box = Rect2::Between(glm::max(box.Min(), clip.Min()), glm::min(box.Max(), clip.Max()));
  }
  return box;
}

// The open window's title bar, and what is drawn in it, in screen pixels: its title's words and its buttons. The
// bar's own art, and what only passes through it, as the frame does, are not counted: a line may stand in the room
// between the title and the buttons, where it hides nothing.
std::optional<Rect2> TitleBar(std::vector<Rect2>& parts) {
  const Ref<UIWindow> top = UIWindow::TopWindow;
  const Ref<SceneNode> header = top && top->IsShow() ? top->GetNode().FindChild("Frame/Header") : nullptr;
  const Ref<GuiRect> bar = header && header->IsActiveInTree() ? header->Get<GuiRect>() : nullptr;
  if (!bar || !header->Parent()) return std::nullopt;
  const Rect2 band = bar->ScreenBounds();
  const float unit = GuiCanvas::ScreenScale();
  for (const Ref<GuiGraphic>& graphic : header->Parent()->GetAllBelow<GuiGraphic>()) {
    if (&graphic->GetNode() == header.Get() || !graphic->IsActiveAndEnabled() ||
        graphic->Color.a * graphic->RenderAlpha < 0.05f || !graphic->Rect()) {
      continue;
    }
    Rect2 box = graphic->Rect()->ScreenBounds();
    if (!box.Overlaps(band) || box.height > band.height * 1.5f) continue;
    if (const Ref<GuiLabel> label = graphic.As<GuiLabel>()) {
      const float words =
          std::min(box.width, label->PreferredWidth() * label->ShownSize() / std::max(label->FontSize, 1.f) * unit);
      box.x += (box.width - words) * FractionOf(label->Align).x;
      box.width = words;
    }
    if (const std::optional<Rect2> seen = ShownPart(graphic->Rect(), box); seen && seen->Overlaps(band)) {
      parts.push_back(*seen);
    }
  }
  return band;
}

// The frame of the open window, beside which, above or below, a line stands rather than over what it shows when there
// is room.
std::optional<Rect2> WindowFrame() {
  const Ref<UIWindow> top = UIWindow::TopWindow;
  if (!top || !top->IsShow()) return std::nullopt;
  // A window of the kit has its frame; a small one of its own has a panel for body.
  Ref<SceneNode> frame = top->GetNode().FindChild("Frame");
  if (!frame) frame = top->GetNode().FindChild("Body");
  if (const Ref<GuiRect> rect = frame && frame->IsActiveInTree() ? frame->Get<GuiRect>() : nullptr) {
    return rect->ScreenBounds();
  }
  // An item's card has neither: what it shows is the card, the one it is compared with and the buttons hung under
  // it, which stand in a box of their content far wider than they are. Its frame is what is drawn there.
  const Ref<SceneNode> content = top->GetNode().FindChild("Content");
  if (!content || !content->IsActiveInTree()) return std::nullopt;
  std::optional<Rect2> drawn;
  for (const Ref<GuiGraphic>& graphic : content->GetAllBelow<GuiGraphic>()) {
    if (!graphic->IsActiveAndEnabled() || graphic->Color.a * graphic->RenderAlpha < 0.05f || !graphic->Rect()) {
      continue;
    }
    const Rect2 box = graphic->Rect()->ScreenBounds();
    if (box.width <= 0 || box.height <= 0) continue;
    drawn = drawn ? Rect2::Between(glm::min(drawn->Min(), box.Min()), glm::max(drawn->Max(), box.Max())) : box;
  }
  return drawn;
}

// Where the room of a title bar that `parts` leave free lies across the screen: the spans between them, within `bar`.
std::vector<std::pair<float, float>> FreeSpans(const Rect2& bar, std::vector<Rect2> parts) {
  std::ranges::sort(parts, {}, &Rect2::x);
  std::vector<std::pair<float, float>> spans;
  float left = bar.x;
  for (const Rect2& part : parts) {
    if (part.x > left) spans.emplace_back(left, std::min(part.x, bar.Right()));
    left = std::max(left, part.Right());
  }
  if (left < bar.Right()) spans.emplace_back(left, bar.Right());
  return spans;
}

// How far (in screen pixels, y up) a line that is to rise from `from` to `to` must stand from there to keep clear of
// what the player is reading, on its way and at rest: the nearest place that lies over none of it and stays on the
// screen, and none when there is no such place. In the room of the open window's title bar when it fits there,
// across the screen's middle or, where the window stands to a side, as the storage does beside the backpack, in the
// middle of the room it fits in; else beside the window's frame when there is room, else clear of the title bar and
// the loot alone, straight up or down; and never over `extra`. `how`, when given, hears where that place lies.
using Placing = UIWindowNotice::Placing;
std::optional<Vec2> ClearOffset(const UIItemNotice& line, Vec2 from, Vec2 to, const std::vector<Rect2>& extra,
                                Placing* how = nullptr) {
  constexpr float kGap = 4;  // screen pixels
  const Rect2 start = line.BoxAt(from), rest = line.BoxAt(to);
  const Rect2 box = Rect2::Between(glm::min(start.Min(), rest.Min()), glm::max(start.Max(), rest.Max()));
  const Rect2 screen = Rect2::Between({0, 0}, Screen::Size());
  std::vector<Rect2> kept = KeptClear();
  kept.insert(kept.end(), extra.begin(), extra.end());
  const std::optional<Rect2> frame = WindowFrame();
  if (how) *how = {};
  // Over a window, first in the room of its title bar, where the line hides nothing of what the window shows.
  std::vector<Rect2> inBar = extra;
  if (const std::optional<Rect2> bar = TitleBar(inBar)) {
    const float rise = bar->Center().y - rest.Center().y;
    std::vector<float> sideways{0};
    for (const auto& [left, right] : FreeSpans(*bar, inBar)) {
      if (right - left >= rest.width) sideways.push_back((left + right) / 2 - rest.Center().x);
    }
    for (const float aside : sideways) {
      const Rect2 at = rest.Moved({aside, rise});
      const bool inside = aside == 0 || (at.x >= bar->x && at.Right() <= bar->Right());
      if (at.y >= 0 && at.Top() <= screen.Top() && inside &&
          std::ranges::none_of(inBar, [&](const Rect2& part) { return part.Overlaps(at); })) {
        if (how) how->InTitleBar = true;
        return Vec2(aside, rise);
      }
    }
  }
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
      if (std::ranges::none_of(avoid, [&](const Rect2& part) { return part.Overlaps(at); })) {
        if (how) how->OverContent = frame && at.Overlaps(*frame);
        return Vec2(0, rise);
      }
    }
  }
  if (how) how->OverContent = frame.has_value();
  return std::nullopt;
}

}  // namespace

void UIWindowNotice::Show(const std::string& text, float delay, int layer, float duration,
                          Callback<Ref<UIItemNotice>> callback) {
  Show();
  StartRoutine(_Play(text, delay, layer, duration, std::move(callback), false));
}

void UIWindowNotice::ShowNews(const std::string& text, float delay) {
  Show();
  StartRoutine(_Play(text, delay, 0, NOTICE::UsualDuration, {}, true));
}

Routine UIWindowNotice::_Play(std::string text, float delay, int layer, float duration,
                              Callback<Ref<UIItemNotice>> callback, bool news) {
  ++PendingLines;
  if (delay > 0) co_await RealSeconds{delay};
  if (news) co_await _HoldNews(text, layer);
  // Over the field news comes once the line it takes the place of has faded, in that place: over it while it fades
  // the two would be read as neither, as a mission's end and the next mission were, and beside it more of the field
  // would be hidden the while. The answer to a tap comes at once. Over a window a line stands clear of it, below.
  while (const auto old = std::exchange(ItemDic[layer], {})) {
    const bool seen = old->ShownBox().has_value();
    old->PlayClose(kReplacedFade);
    if (!news || !seen || UIWindow::TopWindow) break;
    co_await RealSeconds{kReplacedFade};
  }
  // A window opened over the field while the news waited there for the line before it: it still waits for room over
  // the window, or for the window to close.
  for (bool held = false; news && FindsNoRoom(text, layer); held = true) {
    co_await RealSeconds{kHeldLook};
    // The lines that stood over the window, once it is closed, go to their places first.
    if (held && !FindsNoRoom(text, layer)) co_await RealSeconds{kSettle};
  }
  --PendingLines;
  // The line it takes the place of fades where it stands, and one of another layer may stand near: the new one keeps
  // off them both, for two lines over each other are read as neither.
  std::vector<Rect2> others;
  for (const Ref<UIItemNotice>& shown : GetNode().GetAllBelow<UIItemNotice>()) {
    if (const auto box = shown->ShownBox()) others.push_back(*box);
  }

  // The title has no pool.
  const Ref<UIItemNotice> line = ObjectPool::IsValid() ? ObjectPool::Spawn<UIItemNotice>(NodeRef())
                                                       : Util::LoadResource<UIItemNotice>("UI/UIItemNotice", NodeRef());
  line->Set(text, duration, {this, &UIWindowNotice::RemoveItems});
  ItemDic[layer] = line;
  line->PlayAlpha(1, 0.1f);
  const float unit = GuiCanvas::ScreenScale();
  const auto at = [&](Vec2 offset) { return StartPos(layer) + offset / unit; };
  Placing how;
  const Vec2 home = HomeOf(*line, layer, &how);
  Vec2 from = home;
  // Over a window; over the field the line takes the other's place as it fades, for any more of the field hidden for
  // the while would be more that the squad does not aim at.
  if (!others.empty() && UIWindow::TopWindow) {
    Placing clear;
    if (const auto offset = ClearOffset(*line, StartPos(layer), StartPos(layer) + kRise, others, &clear)) {
      from = at(*offset);
      how = clear;
    }
  }
  // In the room of a title bar it does not rise there from over what the window shows, for the room is no higher
  // than the line: it comes in where it rests.
  line->Move(how.InTitleBar ? from + kRise : from, from + kRise);
  callback(line);
  // A place taken over a window, in the room of its title bar, would be left hanging over the field when the window
  // closes, there over the monologue's plate, and one taken over the field would stand over what a window opened
  // after it shows, as the bite's call over the page of the help that nightfall opens: the line follows what is open.
  StartRoutine(_FollowWindow(line, layer, OpenWindow(), news));
  if (from == home) co_return;
  // Once the line it took the place of has faded, it moves into its own: when no line of another layer, which it does
  // not fade, still stands there, and at once, for crawling there across a window it would lie over all it passes.
  co_await RealSeconds{kReplacedFade};
  for (;;) {
    const auto current = ItemDic.find(layer);
    if (current == ItemDic.end() || current->second != line || !line->IsUpdate()) co_return;
    const Rect2 rest = line->BoxAt(home + kRise);
    const auto shown = GetNode().GetAllBelow<UIItemNotice>();
    if (std::ranges::none_of(shown, [&](const Ref<UIItemNotice>& other) {
          const auto box = other == line ? std::nullopt : other->ShownBox();
          return box && box->Overlaps(rest);
        })) {
      break;
    }
    co_await RealSeconds{kHeldLook};
  }
  line->MoveQuickly(HomeOf(*line, layer) + kRise);
}

Routine UIWindowNotice::_HoldNews(std::string text, int layer) {
  const int ticket = NewsCome[layer]++;
  bool held = false;
  for (;; held = true) {
    const bool read = !held || Clock::PreciseRealNow() >= NewsCameAt[layer] + kNewsRead;
    if (NewsLet[layer] == ticket && read && !FindsNoRoom(text, layer)) break;
    co_await RealSeconds{kHeldLook};
  }
  // The lines that stood over a window that has just closed may still be on their way to their places.
  if (held) co_await RealSeconds{kSettle};
  ++NewsLet[layer];
  NewsCameAt[layer] = Clock::PreciseRealNow();
}

bool UIWindowNotice::FindsNoRoom(const std::string& text, int layer) {
  if (!UIWindow::TopWindow || !UIWindow::TopWindow->IsShow() || !ObjectPool::IsValid()) return false;
  std::vector<Rect2> others;
  for (const Ref<UIItemNotice>& shown : GetNode().GetAllBelow<UIItemNotice>()) {
    if (const auto box = shown->ShownBox()) others.push_back(*box);
  }
  // A line made to be measured, and put back unseen.
  const Ref<UIItemNotice> line = ObjectPool::Spawn<UIItemNotice>(NodeRef());
  line->Set(text, NOTICE::UsualDuration, {});
  Placing how;
  (void)ClearOffset(*line, StartPos(layer), StartPos(layer) + kRise, others, &how);
  line->Remove();
  return how.OverContent;
}

Vec2 UIWindowNotice::HomeOf(const UIItemNotice& line, int layer, Placing* how) {
  const float unit = GuiCanvas::ScreenScale();
  // Over the field, kept clear of the squad, it keeps clear of the lines of the other layers too, which stand apart
  // where nothing moves them.
  std::vector<Rect2> others;
  if (!OpenWindow() && Made) {
    for (const auto& [each, shown] : Made->ItemDic) {
      const auto box = each != layer && shown && shown.Get() != &line ? shown->ShownBox() : std::nullopt;
      if (box) others.push_back(*box);
    }
  }
  const Vec2 offset = ClearOffset(line, StartPos(layer), StartPos(layer) + kRise, others, how).value_or(Vec2(0));
  return StartPos(layer) + offset / unit;
}

Ref<UIWindow> UIWindowNotice::OpenWindow() {
  const Ref<UIWindow> top = UIWindow::TopWindow;
  return top && top->IsShow() ? top : nullptr;
}

Routine UIWindowNotice::_FollowWindow(Ref<UIItemNotice> line, int layer, Ref<UIWindow> window, bool news) {
  constexpr float kHideFade = 0.1f;  // seconds
  bool hidden = false;
  for (;;) {
    co_await RealSeconds{kHeldLook};
    const auto current = ItemDic.find(layer);
    if (current == ItemDic.end() || current->second != line || !line->IsUpdate()) co_return;
    const Ref<UIWindow> open = OpenWindow();
    if (open == window) continue;
    window = open;
    Placing how;
    Vec2 place = HomeOf(*line, layer, &how);
    // Over a window it keeps clear of the lines that stand there already, as the workshop's own in its title bar.
    std::vector<Rect2> others;
    for (const Ref<UIItemNotice>& shown : GetNode().GetAllBelow<UIItemNotice>()) {
      if (const auto box = open && shown != line ? shown->ShownBox() : std::nullopt) others.push_back(*box);
    }
    Placing clear;
    const auto offset =
        others.empty() ? std::nullopt : ClearOffset(*line, StartPos(layer), StartPos(layer) + kRise, others, &clear);
    if (offset) {
      place = StartPos(layer) + *offset / GuiCanvas::ScreenScale();
      how = clear;
    }
    line->MoveQuickly(place + kRise);
    // News never stands over what a window's frame shows: one that a window opened over and left no room is unseen
    // while that window is open, and is seen again where what is open then leaves it room.
    if (news && how.OverContent != hidden) {
      hidden = how.OverContent;
      line->PlayAlpha(hidden ? 0 : 1, kHideFade);
    }
  }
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
