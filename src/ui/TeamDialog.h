#pragma once

#include "ui/BaseDialog.h"

class BaseChar;

// The name plate over a squad character.
class TeamDialog : public BaseDialog {
 public:
  static Ref<TeamDialog> Create(Ref<BaseChar> owner, bool showMag);
  void PlayReload(float time);
  void EndReload();
  void UpdateShield();
  void UpdateNameColor();
};
