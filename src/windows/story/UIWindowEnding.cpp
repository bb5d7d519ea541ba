#include "windows/story/UIWindowEnding.h"

#include "engine/anim/SkeletonView.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "presentation/sound/SoundManager.h"
#include "windows/story/UIWindowDialogue.h"

REGISTER_COMPONENT(EndingBG);
REGISTER_COMPONENT(UIWindowEnding);

void EndingBG::Describe(Schema<EndingBG>& schema) { FIELDS(Anim); }

// On a screen taller than the design the dawn is drawn smaller, whole; on a wider one it fills the screen from side to
// side, as the title's sundown does, for its clouds drift out past the picture's sides.
void EndingBG::Play() {
  const Vec2 screen(Util::GetScreenPixel());
  const float tallness = screen.y / Util::DesignSize.y, wideness = screen.x / Util::DesignSize.x;
  if (tallness > 1) {
    Anim->GetNode().SetLocalScale(Vec3(1 / tallness));
  } else if (wideness > 1) {
    Anim->GetNode().SetLocalScale(Vec3(wideness));
  }
}

void EndingBG::EachFrame() {
  if (Clock::Scale() == 0) Anim->Advance(Clock::RealDelta());
}

// The ending's own theme plays over the closing words; the field's music returns with the next load.
void UIWindowEnding::OnShow() {
  UIWindow::OnShow();
  UpdateBg();
  SoundManager::PlayBGM("S_BGM_Ending", false);
}

void UIWindowEnding::UpdateBg() {
  MyBG = Templates::Instantiate("Title/EndingBG")->Get<EndingBG>();
  MyBG->Play();
}

void UIWindowEnding::Close() {
  Util::Destroy(std::exchange(MyBG, {}));
  UIWindow::Close();
}

Routine UIWindowEnding::_WaitDialogue(std::string dialogueID) {
  const auto window = UIWindowManager::Find<UIWindowDialogue>();
  const auto flags = [&] { return std::tie(window->IsPopup, window->IsOverlay, window->IsLockEsc); };
  const std::tuple<bool, bool, bool> usual = flags();
  flags() = std::tuple(false, true, true);
  co_await UIWindowDialogue::Converse(dialogueID);
  flags() = usual;
}
