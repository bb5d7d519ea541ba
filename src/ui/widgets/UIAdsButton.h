#pragma once

#include "engine/gui/GuiLabel.h"

// The button that offers a rewarded advert, or in its place the time until the next one.
class UIAdsButton : public Component {
 public:
  static void Describe(Schema<UIAdsButton>& schema);

  // Seconds; negative once the wait is over.
  static double Remain();
  void Play();
  void OnAds() { Play(); }
  // The wait is over: the button offers an advert again.
  void OnEndCooltime() { ShowCooltime(false); }
  void EachFrame() override;

  Ref<GuiRect> Btn, Cooltime;
  Ref<GuiLabel> CooltimeText;
  bool IsCooltime = false;

 private:
  void ShowCooltime(bool isCooltime);
};
