#pragma once

#include "engine/nav/PathMover.h"

// Walks a character over the zone's grid. On top of the mover it has a lock against being switched on or off, the
// memory of one interrupted move, and a push out of walls.
class CharPathfinder : public PathMover {
 public:
  // A move that a knock-back has interrupted.
  struct Cache {
    // Ignored while one is already remembered, and when there is no destination.
    void Set(Vec3 destination, float speed);
    void End() { Valid = false; }

    Vec3 Destination;
    float Speed = 0;
    bool Valid = false;
  };

  void Init(bool isUse);
  void Move(Vec3 pos) { SetDestination(ToVec3(pos)); }
  void AddPath(Vec3 pos) { RequestPath(GetNode().Position(), pos); }
  void SetPos(Vec3 pos, bool clearPath) { Teleport(ToVec3(pos), clearPath); }
  Vec3 GetCurDir() const { return Heading(); }
  void Stop();
  // Stops, remembering the move; MoveSaved lets it move again, and with `enabled` takes that move up.
  void StopSave();
  void MoveSaved(bool enabled);
  void SetLock(bool locked, bool canMove);
  void SetCanMove(bool value);

  // Steps just clear of a wall that it touches or stands in, and where walls meet, out beside them all; true when it
  // did.
  bool Adjust();
  bool IsOverlap() const;

  Callback<> EndCallback;  // On arrival.
  Cache Cached;
  bool Locked = false;  // While set, only SetLock and Init change CanMove.

 protected:
  void WhenArrived() override { EndCallback(); }
};
