/*
 * Passes toast lines on to UIWindowNotice, which is looked up on each call; only the failure sound
 * is played from here.
 */
#include "ui/NOTICE.h"

#include "presentation/sound/SoundManager.h"
#include "ui/notices/UIWindowNotice.h"

void NOTICE::Show(const std::string& text, float delay, int layer, float duration,
                  Callback<Ref<UIItemNotice>> callback) {
  UIWindowManager::Find<UIWindowNotice>()->Show(text, delay, layer, duration, std::move(callback));
}

void NOTICE::ShowNews(const std::string& text, float delay) {
  UIWindowManager::Find<UIWindowNotice>()->ShowNews(text, delay);
}

// The line takes Show's defaults: no delay, layer 0 and 4 s. AllClear therefore clears it too.
void NOTICE::Fail(const std::string& text, bool sound) {
  Show(text);
  if (sound) SoundManager::PlaySound("S_UI_BT_FAIL");
}

void NOTICE::AllClear() { UIWindowManager::Find<UIWindowNotice>()->AllClear(0); }
bool NOTICE::IsShow() { return UIWindowManager::IsShow<UIWindowNotice>(); }
