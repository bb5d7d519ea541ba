#pragma once

#include "foundation/Singleton.h"

class TitleBG;

// The "Intro" scene. While the title plays it brings up the online services one after another; none of their
// failures stops the game.
class IntroMain : public Singleton<IntroMain> {
 public:
  static void Describe(Schema<IntroMain>& schema);

  Ref<TitleBG> MyTitle;

 private:
  void OnStart() override;
  Routine RunSteps();
  Routine StartCloud();
  Routine SignIn();
  Routine CheckVersion();
  // These wait in game time, so a popup holds the steps up.
  Routine WaitForAnswer();
  Callback<bool> Answered();

  bool IsWaiting = false;
};
