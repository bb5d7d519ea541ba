#pragma once

#include "ui/framework/UIWindow.h"
#include "windows/story/PagedText.h"

class GuiButton;
class GuiGroup;
class GuiImage;

// The story's opening: five scenes of still pictures, with narration and two conversations, all on real time. It
// plays before a new game's first step, and can be watched again from the pause window.
class UIWindowOpening : public UIWindow {
 public:
  static void Describe(Schema<UIWindowOpening>& schema);

  // Marks the opening as seen. With `disableEsc` only its own end closes it.
  void ShowOpening(bool disableEsc, ::Callback<> callback);
  void Show() override;
  void Close() override;

 private:
  void OnTouch();
  void OnDialogueNext();
  // Types the narration `key` into the window's own box; `callback` runs once it has been read to its end.
  void PlayDialogue(const std::string& key, ::Callback<> callback);
  void PlayPage();

  Routine PlayScenes();
  Routine Narrate(int scene, std::array<Ref<GuiGroup>, 3> pictures);
  Routine Reveal(Ref<GuiGroup> panel, std::string music);
  Routine Conceal(Ref<GuiGroup> panel);
  Routine Converse(std::string dialogueID);
  Routine WaitForTap();
  Routine Shake(Ref<GuiRect> rect, float amount, float duration);

  Ref<GuiGroup> Step_1, Step_1_1, Step_1_2, Step_1_3, Step_2, Step_2_1, Step_2_2, Step_2_3, Step_3;
  Ref<GuiGroup> Step_4, Step_4_1, Step_4_2, Step_4_3, Step_5;
  Ref<GuiImage> Step_3_1, Step_5_1;  // Whole-screen pictures, shown and hidden with their panels.
  Ref<GuiButton> Touch;
  Ref<SceneNode> DialougeRect, Next;
  Ref<GuiLabel> Contents;
  int MaxLine = 3;

  bool DisableEsc = false;
  bool IsNextStep = false;  // The narration has been read to its end.
  ::Callback<> Callback;
  Tween TempTween;  // The current picture's fade-in.
  PagedText Lines;
  ::Callback<> DialogueCallback;
};
