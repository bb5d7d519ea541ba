/*
 * Plays queued lines of speech one at a time in a single shared popup. Show adds a line and, if it
 * had to spawn the popup, starts it; from then on AfterFrame watches EndTime and calls OnNext,
 * which plays the next line or fades the popup out. Play(Data) sets the timing and the portrait,
 * then hands over to the other Play, which types the text. CurData is the line on show, Datas
 * holds those still waiting, and IsUpdate tells that EndTime is running.
 */
#include "ui/UIPopupMonologue.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/gui/GuiGroup.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/RichText.h"
#include "foundation/Extension.Gui.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Scene.h"
#include "ui/ChatDialog.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/widgets/UIChar.h"

REGISTER_COMPONENT(UIPopupMonologue);

PerRun<Ref<UIPopupMonologue>> UIPopupMonologue::Inst;

namespace {

constexpr float SecondsPerCharacter = 0.03f;
constexpr float FadeInSeconds = 0.25f;

// Typing runs at twice the pace of reading, so the reader, who starts as the line shows, is the one the line waits
// for: at a plain 15 characters a second, with a second to spare before the fade. A short line keeps the time it was
// given; a long one stands until it has been read.
constexpr float ReadCharactersPerSecond = 15;
constexpr float ReadSpareSeconds = 1;

// A line of 60 characters needs 0.25 + 4 + 1 = 5.25 seconds: given 3 it stands for 5.25, given 8
// it stands for 8.
float StandingTime(const UIPopupMonologue::Data& data) {
  const float reading = static_cast<float>(RichText::Length(data.Text)) / ReadCharactersPerSecond;
  return std::max(data.Duration, FadeInSeconds + reading + ReadSpareSeconds);
}

// How many of the label's lines hold a character of the first `visible`.
int LinesShown(GuiLabel& label, int visible) {
  if (visible < 0) return label.LineCount();
  const std::vector<RichText::Character> characters = RichText::Parse(label.Text);
  if (visible == 0 || characters.empty()) return 1;
  // Counts the line starts up to the last shown character. With starts at 0, 20 and 45 and that
  // character at offset 30, two lines are showing.
  const int end = characters[std::min<size_t>(visible, characters.size()) - 1].Offset;
  int lines = 0;
  for (const int start : label.LineStarts()) lines += start <= end ? 1 : 0;
  return std::max(lines, 1);
}

}  // namespace

void UIPopupMonologue::Describe(Schema<UIPopupMonologue>& schema) { FIELDS(Char, Bg, Contents, Group, WarningTween); }

void UIPopupMonologue::Show(const std::string& charID, const std::string& text, float duration, bool warning,
                            const std::vector<std::string>& args) {
  if (text.empty()) return;
  bool spawned = false;
  if (!*Inst) {
    const Ref<UIPopupMonologue> popup = ObjectPool::Spawn<UIPopupMonologue>(UIWindowManager::Inst()->UIOver);
    if (!popup) return;
    popup->Init();
    popup->MyRect()->SetAnchoredPosition({0, 0});
    // Alpha 0 sends the first line through the fade-in in Play.
    popup->Group->Alpha = 0;
    Inst = popup;
    spawned = true;
  }
  UIPopupMonologue& popup = **Inst;
  if (popup.Confirm(charID, text)) {
    std::vector<FormatArg> filled(args.begin(), args.end());
    popup.Datas.push_back(Data::Create(charID, args.empty() ? text : FormatList(text, filled), duration, warning));
  }
  if (spawned && !popup.Datas.empty()) {
    Data first = std::move(popup.Datas.front());
    popup.Datas.pop_front();
    popup.Play(std::move(first));
  }
}

void UIPopupMonologue::Show(const std::string& charID, const std::vector<std::string>& textList, float duration,
                            bool warning, const std::vector<std::string>& args) {
  for (const std::string& text : textList) Show(charID, text, duration, warning, args);
}

// Only the line on show is compared; those waiting in Datas are not looked at.
bool UIPopupMonologue::Confirm(const std::string& charID, const std::string& text) const {
  return !CurData || CurData->CharID != charID || CurData->Text != text;
}

void UIPopupMonologue::Play(Data data) {
  CurData = std::move(data);
  IsUpdate = true;
  EndTime = Clock::RealNow() + StandingTime(*CurData);
  Typing.Kill();
  Contents->Text.clear();
  Char->SetPublic(CurData->CharID, false);
  SetLine(1);
  Util::SetActive(WarningTween, false);
  Fade.Kill();
  // A popup that is already visible goes straight to typing, so lines that follow each other have
  // no fade between them.
  if (Group->Alpha != 0) return Play(CurData->CharID, CurData->Text, CurData->Warning);
  Fade =
      Tween::Alpha(Group, 1, FadeInSeconds).Unscaled().Then({this, [this] {
                                                               if (CurData)
                                                                 Play(CurData->CharID, CurData->Text, CurData->Warning);
                                                             }});
}

void UIPopupMonologue::Play(const std::string& charID, const std::string& text, bool warning) {
  Typing.Kill();
  const int length = RichText::Length(text);
  // Text without a visible character has nothing to reveal and is set at once.
  if (length == 0) {
    Contents->Text = text;
    SetLine(1);
  } else {
    Typing = Tween::Reveal(Contents, text, SecondsPerCharacter * static_cast<float>(length))
                 .Unscaled()
                 .EachStep({this, [this] { SetLine(LinesShown(*Contents, Contents->VisibleCharacters)); }})
                 .Then({this, [this] { SetLine(Contents->LineCount()); }});
  }
  if (warning) {
    Util::SetActive(WarningTween, true);
    for (const auto& player : WarningTween->GetAllBelow<TweenPlayer>()) player->Restart();
  }
  const Ref<TeamChar> speaker = CharManager::IsValid() ? CharManager::Inst()->GetTeamChar(charID) : nullptr;
  if (!UIWindow::TopWindow && speaker) ChatDialog::Play(speaker, ChatDialogData::CreateNone(), {});
}

void UIPopupMonologue::SetLine(int line) {
  // One and two lines both give 40, and each further line adds 20, so four lines give 80.
  const float height = static_cast<float>(std::max(0, line - 2)) * 20 + 40;
  Extension::SetHeight(Bg, height);
  Extension::SetHeight(Contents, height);
}

void UIPopupMonologue::AfterFrame() {
  // Over a window the line would run across its header: it waits, hidden and with its time held, until the field
  // shows again.
  const bool covered = static_cast<bool>(UIWindow::TopWindow);
  if (const Ref<SceneNode> line = Char ? Char->GetNode().Parent() : nullptr) line->SetActive(!covered);
  if (covered) {
    if (IsUpdate) EndTime += Clock::RealDelta();
    return;
  }
  if (IsUpdate && EndTime <= Clock::RealNow()) {
    // Cleared before OnNext, not after: PlayNext sets it again for the next line, and during the
    // fade-out it must stay false, or the fade would start anew each frame.
    IsUpdate = false;
    OnNext();
  }
}

void UIPopupMonologue::OnNext() {
  if (!Datas.empty()) return PlayNext();
  Fade.Kill();
  Fade = Tween::Alpha(Group, 0, 0.5f).Unscaled().Then({this, [this] {
                                                         // A line that arrives during the fade-out is only
                                                         // queued, so the queue is looked at once more before
                                                         // the popup goes.
                                                         if (!Datas.empty()) return PlayNext();
                                                         // Cleared for the pool: in a reused popup that still
                                                         // held this line, Confirm would refuse the same line
                                                         // and Show would start nothing.
                                                         CurData.reset();
                                                         if (*Inst == this) Inst = nullptr;
                                                         RemovePooly();
                                                       }});
}

void UIPopupMonologue::PlayNext() {
  if (Datas.empty()) return;
  Data next = std::move(Datas.front());
  Datas.pop_front();
  Play(std::move(next));
}
