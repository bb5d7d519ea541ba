#pragma once

#include "engine/Core.h"
#include "engine/core/KeyCurve.h"

class NPC;

// The ending, played in the world: the squad's aircraft runs off to the right under falling bombs, the screen fades
// to the ending and its last conversation, and the squad wakes in the escape zone. It destroys itself at the end.
class Event_M1004 : public Component {
 public:
  static void Describe(Schema<Event_M1004>& schema);
  static void Create();

  void WhenStarted() override { Play(); }
  void Play();
  void OnEnd();

  KeyCurve MoveCurve;  // the run's progress over its time, both 0 to 1
  float MoveTime = 7.5f;
  float BombWaitTime = 5;
  float BombDelayTime = 1;
  Ref<NPC> Aircraft;

 private:
  Routine _Play();
  Routine _MoveCam();
  Routine _MoveAircraft();
  Routine _MoveEndAircraft();
  Routine _Bomb();
  Routine _RandBomb();
  Routine _PlayBomb(std::string effName, Vec3 pos, float scale, float delay);
  Routine _FadeOut();
};
