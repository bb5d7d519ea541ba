/*
 * Shows either the button or the countdown, by the server's clock: Play starts a wait if time
 * remains, and EachFrame ends it.
 */
#include "ui/widgets/UIAdsButton.h"

#include "data/texts/TextData.h"
#include "foundation/Util.Scene.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/online/Server.h"

REGISTER_COMPONENT(UIAdsButton);

void UIAdsButton::Describe(Schema<UIAdsButton>& schema) {
  FIELDS(Btn, Cooltime, CooltimeText);
  OPERATIONS(OnAds);
}

double UIAdsButton::Remain() {
  // Milliseconds to seconds. Both are made double first, so an end already past comes out
  // negative.
  return (static_cast<double>(USER::Data()->AdsEndTime) - static_cast<double>(SERVER::UtcNow())) / 1000;
}

void UIAdsButton::Play() {
  if (!IsCooltime) ShowCooltime(Remain() > 0);
}

void UIAdsButton::ShowCooltime(bool isCooltime) {
  IsCooltime = isCooltime;
  Util::SetActive(Btn, !isCooltime);
  Util::SetActive(Cooltime, isCooltime);
}

void UIAdsButton::EachFrame() {
  if (!IsCooltime) return;
  if (Remain() <= 0) return OnEndCooltime();
  // Rounded up, so the last 0.2 s still reads 1.
  CooltimeText->Text = STRING::GetFormat("TXT_COOLTIME_ADS", Math::CeilToInt(Remain()));
}
