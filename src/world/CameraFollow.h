#pragma once

#include "foundation/Singleton.h"

// The main camera's pursuit of the leader: it eases after it and stays inside the map's camera rectangle.
class CameraFollow : public Singleton<CameraFollow> {
 public:
  enum class State { None, Track };

  static void Describe(Schema<CameraFollow>& schema);

  void SetPlayer(Ref<SceneNode> player, bool force);
  // Onto the player at once, limits aside; the next followed frame clamps it.
  static void ForceUpdate();
  void SetPos(Vec3 pos);
  // Where it wants to be now.
  Vec3 CurPos() const;
  Vec3 CalPos(Vec3 pos) const;
  // There, and stops following.
  void ResetCamera(Vec3 pos);
  void SetState(State state) { MyState = state; }
  void Init() { MyState = State::Track; }

  void UpdateMinMax(Rect2 rect);
  static void UpdateMinMax();
  void UpdateMinMax(float mapSize, float tileSizeX, float tileSizeY);
  void UpdateMinMax(float mapW, float mapH, Vec3 offset);

  void AfterFrame() override;

  State MyState = State::Track;
  float xSmooth = 5;
  Vec3 Offset;
  Vec3 Min, Max;  // an axis whose two are equal is free
  Ref<SceneNode> Player;
  inline static PerRun<Rect2> CachedRect;
};
