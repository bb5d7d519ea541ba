#pragma once

#include "ui/framework/UIWindow.h"

class SkeletonView;

// The picture behind the last conversation.
class EndingBG : public Component {
 public:
  static void Describe(Schema<EndingBG>& schema);
  // Shrinks the picture on a narrow screen, so that all of it shows.
  void Play();
  void EachFrame() override;

 private:
  Ref<SkeletonView> Anim;
};

// The ending screen. It is no popup, for the ending event waits in game time.
class UIWindowEnding : public UIWindow {
 public:
  void Close() override;
  // Plays a conversation that the back key cannot cut short, and ends with it.
  Routine _WaitDialogue(std::string dialogueID);

 private:
  void OnShow() override;
  void UpdateBg();

  Ref<EndingBG> MyBG;
};
