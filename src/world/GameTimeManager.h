#pragma once

#include "foundation/Singleton.h"

// The world's clock of days and nights: 900 s of day, then 600 s of night, in scaled time kept in the save. It
// calls back at every switch; the part of a frame beyond the end of a phase is dropped.
class GameTimeManager : public Singleton<GameTimeManager> {
 public:
  static void Describe(Schema<GameTimeManager>& schema);

  void Init(Callback<bool> callback);
  // To the next dawn, as a night's sleep does.
  void ForceTomorrow();
  // To the end of the phase.
  void ForceSwitch();
  float DeltaTime() const;
  // The saved total, for the squad's skills and buffs.
  static float totalTime();

  void EachFrame() override;

  bool IsUpdate = false;
  ::Callback<bool> Callback;  // Given true after a jump.
  float LastUpdateTime = 0;
  // Scaled seconds since this world's clock started, the nights slept through included.
  inline static PerRun<float> time;
};
