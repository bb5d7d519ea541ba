#pragma once

#include "engine/Core.h"

class NavGrid;

// Walks its node to a destination at a steady speed, along a path from the current NavGrid (straight when there is
// none). Every walk ends in an arrival: for a goal inside a wall, walled in or off the map, at the nearest place that
// can be reached. It plans again when the grid is rescanned or something else has moved the node.
class PathMover : public Component {
 public:
  static constexpr Vec3 NoDestination{Math::Infinity, Math::Infinity, Math::Infinity};

  static void Describe(Schema<PathMover>& schema);

  Vec3 Destination() const { return Goal; }
  bool HasDestination() const { return std::isfinite(Goal.x) && std::isfinite(Goal.y); }
  // Begins a new walk, even to the same place; the old path is followed until the new one is ready.
  // NoDestination stops the mover, without an arrival.
  void SetDestination(Vec3 destination);
  // From the end of a walk until the next SetDestination.
  bool HasArrived() const { return Arrived; }

  bool HasPath() const { return NextCorner < Corners.size(); }
  // A unit vector along the path; zero without one.
  Vec3 Heading() const;
  // A walk that is under way gets a fresh path.
  void ClearPath();
  // Plans at once and follows that path, whatever the destination is.
  void RequestPath(Vec3 from, Vec3 to);
  void Teleport(Vec3 position, bool clearPath = true);

  void EachFrame() override;
  void PrefetchHook() const override;
  void WhenDisabled() override { ClearPath(); }

  // What each frame reads of every mover lies on the line that holds the end of the component's own fields: most of a
  // fight's movers have no path to walk, and read nothing else.
  bool CanMove = true;

 private:
  bool NeedsPath = false;
  bool Arrived = false;

 public:
  bool IgnoreGrid = false;  // Goes straight to the destination, over whatever the grid blocks.
  float Speed = 3;          // Units a second.

 protected:
  // Once for each walk.
  virtual void WhenArrived() {}

 private:
  friend class NavGrid;

  void AskForPath();
  void TakeTurn();
  void Walk(float distance);

  size_t NextCorner = 0;
  std::vector<Vec2> Corners;
  Vec3 Goal = NoDestination;
  Vec2 LeftAt;
  int PlannedRevision = 0;
  Ref<NavGrid> QueuedAt;
};
