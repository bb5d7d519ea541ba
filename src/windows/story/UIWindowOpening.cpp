/*
 * Plays the opening as one long coroutine. ShowOpening stores the closing callback and the escape
 * lock, Show blanks the picture groups and starts PlayScenes, which steps through the panels and
 * at the end closes the window itself. Taps reach the coroutine through state it polls:
 * OnDialogueNext turns the narration's pages and at the last runs a callback that sets IsNextStep,
 * while OnTouch switches off Touch, which WaitForTap watches. Close hands control back through
 * Callback and takes the custom crew away again.
 */
#include "windows/story/UIWindowOpening.h"

#include "combat/previews/CharRTManager.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiImage.h"
#include "foundation/Extension.Gui.h"
#include "foundation/startup/IntroMain.h"
#include "player/USER.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundAMB.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSFX.h"
#include "ui/widgets/UIFade.h"
#include "windows/story/UIWindowDialogue.h"
#include "world/BgManager.h"

REGISTER_COMPONENT(UIWindowOpening);

namespace {

constexpr float Beat = 0.5f, Appear = 1, Vanish = 1.5f;

// Returns at once with the fade still running, so a caller that wants it finished must wait or
// complete the tween.
Tween FadeIn(Ref<GuiGroup> group) { return Extension::DOFade(group, 0, 1, Appear, true); }

// Waits as long as the fade lasts, so the next scene begins only once this one is gone.
Routine FadeOut(Ref<GuiGroup> group, float seconds) {
  Extension::DOFade(group, 1, 0, seconds, true);
  co_await RealSeconds{seconds};
}

// The crew as they were on the day of the flight, whatever they have put on since.
void DressTheCrew() {
  constexpr std::pair<const char*, const char*> Weapons[] = {
      {"10001", "10005"}, {"10002", "14008"}, {"10005", "15006"}, {"10006", "11012"}};
  for (const auto& [charID, weapon] : Weapons) {
    // A crew member the player does not have is passed over.
    if (const auto member = USER::GetChar(charID))
      CharRTManager::Inst()->CreateCustom(member, {"22001", "23001", "24001", weapon});
  }
  CharRTManager::Inst()->UseCustom = true;
}

}  // namespace

void UIWindowOpening::Describe(Schema<UIWindowOpening>& schema) {
  schema.Inherit<UIWindow>();
  FIELDS(Step_1, Step_1_1, Step_1_2, Step_1_3, Step_2, Step_2_1, Step_2_2, Step_2_3, Step_3, Step_4, Step_4_1, Step_4_2,
         Step_4_3, Step_5, Step_3_1, Step_5_1, Touch, DialougeRect, Contents, Next, MaxLine);
  OPERATIONS(OnTouch, OnDialogueNext);
}

void UIWindowOpening::ShowOpening(bool disableEsc, ::Callback<> callback) {
  // Set before the first picture, so closing a replay halfway still counts as seen, and a callback
  // that reads the flag finds it true.
  USER::Tutorial()->Opening = true;
  DisableEsc = disableEsc;
  Callback = std::move(callback);
  Show();
}

void UIWindowOpening::Show() {
  // A second call while open would start another PlayScenes over the same panels.
  if (IsShow()) return;
  SoundManager::Inst()->AMB->StopAll();
  for (const auto& group : GetNode().GetAllBelow<GuiGroup>(Among::All)) {
    // A fade left over from an earlier viewing would go on writing Alpha over the zero set here.
    Tween::KillAllOf(group);
    group->Alpha = 0;
  }
  Touch->Interactable = false;
  DialougeRect->SetActive(false);
  DressTheCrew();
  UIWindow::Show();
  StartRoutine(PlayScenes());
}

void UIWindowOpening::Close() {
  // While the lock is on, every call to close is ignored; PlayScenes lifts it just before its own.
  if (DisableEsc) return;
  UIWindow::Close();
  Callback.Take()();
  CharRTManager::Inst()->RemoveCustomTeam();
  // Closing in the middle of a Conceal would otherwise leave the screen faded out.
  UIFade::Set(0);
  if (BgManager::IsValid()) BgManager::Inst()->LoadBGM();
}

Routine UIWindowOpening::PlayScenes() {
  SoundManager::PlayBGM("S_BGM_BaseCamp");
  co_await RealSeconds{Beat};
  Step_1->Alpha = 1;
  co_await Narrate(1, {Step_1_1, Step_1_2, Step_1_3});
  co_await FadeOut(Step_1, Vanish);

  co_await RealSeconds{Beat};
  Step_2->Alpha = 1;
  co_await Narrate(2, {Step_2_1, Step_2_2, Step_2_3});
  co_await Conceal(Step_2);

  co_await Reveal(Step_3, "S_BGM_Forest_2");
  co_await Converse("SP1001-01");
  co_await Conceal(Step_3);

  co_await Reveal(Step_4, "S_BGM_Olympos");
  FadeIn(Step_4_1);
  co_await RealSeconds{Beat};
  co_await Converse("SP1002-01");
  FadeIn(Step_4_2);
  // Runs beside the scene instead of holding it up: the two seconds of shaking end within the 2.5
  // waited below, before the next picture fades in.
  StartRoutine(Shake(Step_4_2->Rect(), 10, 2));
  SoundManager::PlaySound("S_WP_ALL_EXPLO");
  co_await RealSeconds{2.5f};
  FadeIn(Step_4_3);
  co_await WaitForTap();
  co_await FadeOut(Step_4, Vanish);

  co_await RealSeconds{Beat};
  FadeIn(Step_5);
  SoundManager::PlaySound("S_PARACHUTE_ALL");
  co_await WaitForTap();
  co_await FadeOut(Step_5, Appear);
  SoundManager::Inst()->SFX->Stop();
  // Must come before Close, which would otherwise return without doing anything.
  DisableEsc = false;
  Close();
}

// Shows three pictures in turn, each with its own text: scene 1 reads TXT_LINES_SP9001-01, then
// -02 and -03. The number goes up before it is used, so the texts count from 1.
Routine UIWindowOpening::Narrate(int scene, std::array<Ref<GuiGroup>, 3> pictures) {
  for (int number = 0; const auto& picture : pictures) {
    TempTween = FadeIn(picture);
    const ::Callback<> read(this, [this] {
      // A reader quicker than the fade would otherwise move on with the picture half shown.
      TempTween.Complete();
      IsNextStep = true;
    });
    PlayDialogue(Format("TXT_LINES_SP900{0}-{1:D2}", scene, ++number), read);
    co_await Until{[this] { return IsNextStep; }};
  }
}

void UIWindowOpening::PlayDialogue(const std::string& key, ::Callback<> callback) {
  // Cleared before the text starts, since the true left by the previous picture would let
  // Narrate's wait pass at once.
  IsNextStep = false;
  DialogueCallback = std::move(callback);
  DialougeRect->SetActive(true);
  Lines.Load(Contents, STRING::Get(key), MaxLine);
  PlayPage();
}

void UIWindowOpening::PlayPage() {
  // The mark stays hidden while the page types and comes back when it is complete.
  Next->SetActive(false);
  Lines.PlayPage(0.05f, Ease::Linear, {this, [this] { Next->SetActive(true); }});
}

void UIWindowOpening::OnDialogueNext() {
  if (!Lines.TakeTap()) return;
  // Nothing left to type or turn to: the box goes first, then the callback lets Narrate go on.
  if (!Lines.IsTyping() && !Lines.HasMore()) {
    DialougeRect->SetActive(false);
    return DialogueCallback.Take()();
  }
  // A tap during typing fills in the page; the next one turns it.
  Lines.IsTyping() ? Lines.CompletePage() : PlayPage();
  SoundManager::PlaySound("S_UI_DIALOGUE_NEXT");
}

// Meant to follow a Conceal: the panel is switched on while the screen is still covered, and then
// the cover lifts.
Routine UIWindowOpening::Reveal(Ref<GuiGroup> panel, std::string music) {
  co_await RealSeconds{Beat};
  panel->Alpha = 1;
  SoundManager::PlayBGM(music);
  UIFade::Set(eFadeType::In, Beat);
  co_await RealSeconds{Beat};
}

Routine UIWindowOpening::Conceal(Ref<GuiGroup> panel) {
  UIFade::Set(eFadeType::Out, Vanish);
  co_await RealSeconds{Vanish};
  // Only now is the screen covered, so the panel vanishes unseen.
  panel->Alpha = 0;
}

// Borrows the dialogue window, so both flags are put back afterwards for its other users. Escape
// is locked only while IntroMain exists.
Routine UIWindowOpening::Converse(std::string dialogueID) {
  const auto window = UIWindowManager::Find<UIWindowDialogue>();
  const bool wasOverlay = std::exchange(window->IsOverlay, true);
  const bool wasLocked = std::exchange(window->IsLockEsc, IntroMain::IsValid());
  co_await UIWindowDialogue::Converse(dialogueID);
  window->IsOverlay = wasOverlay;
  window->IsLockEsc = wasLocked;
}

// The button's own state is the signal: on while waiting, off once OnTouch has run.
Routine UIWindowOpening::WaitForTap() {
  Touch->Interactable = true;
  co_await Until{[this] { return !Touch->Interactable; }};
}

void UIWindowOpening::OnTouch() { Touch->Interactable = false; }

// The picture rests at its anchor.
Routine UIWindowOpening::Shake(Ref<GuiRect> rect, float amount, float duration) {
  // Each frame picks a fresh offset of at most `amount` from the anchor, so the jolts do not add
  // up and drift.
  for (; duration > 0; duration -= Clock::RealDelta()) {
    rect->SetAnchoredPosition(Rng::InUnitSphere() * amount);
    co_await NextFrame{};
  }
  rect->SetAnchoredPosition({});
}
