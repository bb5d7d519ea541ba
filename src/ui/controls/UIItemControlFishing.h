#pragma once

#include "ui/framework/BaseUI.h"

class BaseChar;
class FishItem;
class GuiImage;
class SoundSource;
struct FishInfo;
struct FishingPointInfo;

// The fishing panel of the control window, which runs the catch: it draws a fish for the spot, has the leader cast
// and wait, and when the fish bites asks for a number of presses of the reel button before the bite ends. All its
// times are scaled seconds, so a popup that pauses the game pauses the catch.
class UIItemControlFishing : public BaseUI {
 public:
  static void Describe(Schema<UIItemControlFishing>& schema);

  void Play(const std::string& fishingPointID);
  // The reel button.
  void OnClick();
  // Ends fishing at once, with no catch and no notice. `restSeconds` is how long the fishing button then takes no
  // press (see UIWindowControl::EndFishing).
  void OnExit(float restSeconds = 0);

  float RemainTime() const;
  int GetClickCount() const { return ClickCount; }

  void EachFrame() override;

  Ref<SceneNode> BtnFishing;
  Ref<SceneNode> BtnClick;
  Ref<SceneNode> RectGage_Timer;
  Ref<GuiImage> GageTimer;
  Ref<SceneNode> RectGage_Click;
  Ref<GuiImage> GageClick;

 private:
  void OnPlay();
  void ResetUI();
  void Stop();
  void OnResult(bool success);
  void PlaySound(const std::string& clip, Vec3 pos, float delay);

  Routine _Play();
  Routine _Result(bool success);
  Routine _PlayOnce_Wait(Ref<BaseChar> character, std::string clip, int track, float mix, bool once);
  Routine _PlayOnce_ActionWait(Ref<BaseChar> character, std::string clip, int track, float actionDelay,
                               ::Callback<> action, float mix);
  Routine _PlaySound(std::string clip, Vec3 pos, float delay);

  Shared<const FishingPointInfo> FPData;
  Shared<const FishInfo> Data;
  Ref<FishItem> Item;
  RoutineHandle CoroutinePlay, CoroutineResult;
  float WaitingTime = 0;
  float BiteTime = 0;
  float EndTime = 0;  // on the game clock; 0 while no bite runs
  int ClickCount = 0;
  Ref<SoundSource> LoopSound;
};
