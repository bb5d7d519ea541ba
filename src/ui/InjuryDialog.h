#pragma once

#include "ui/BaseDialog.h"

class BaseChar;
class GuiImage;
class GuiLabel;

// The call for help over a downed character. Its bar runs down on the game clock, and when it is empty the character
// is dying.
class InjuryDialog : public BaseDialog {
 public:
  static void Describe(Schema<InjuryDialog>& schema);

  static Ref<InjuryDialog> Create(Ref<BaseChar> o);
  void Set(Ref<BaseChar> o);
  void UpdateInfo();
  void UpdateTime();
  void OnUpdate() override;
  // Over its owner, risen clear of the calls of others downed beside it, which would otherwise be read through it;
  // under the body where over it the call would hide a member who stands there; in from the screen's edge, and in the
  // nearest place clear of the HUD.
  void UpdatePos() override;
  // What it shows on the screen, narrower than its box: the mark, the words and the bar.
  Rect2 Shown() const;

  Ref<GuiImage> Icon;
  Ref<GuiLabel> State;
  Ref<SceneNode> Bar;
  Ref<GuiImage> Fill, Gauge;
  Ref<BaseChar> OwnerChar;
  float EndTime = 0;    // game-clock seconds; 0 once the bar has run out
  float PlayTime = 20;  // seconds
};
