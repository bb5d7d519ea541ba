/*
 * Moves a node along corners that a NavGrid plans. Asking for a path sets NeedsPath and joins the
 * grid's queue; the grid later calls TakeTurn, which plans through RequestPath, and EachFrame
 * walks the corners. With no grid, or with IgnoreGrid, the path is a straight line, planned
 * without a queue.
 */
#include "engine/nav/PathMover.h"

#include "engine/nav/NavGrid.h"

REGISTER_COMPONENT(PathMover);

void PathMover::Describe(Schema<PathMover>& schema) {
  schema.Inherit<Component>();
  FIELDS(CanMove, Speed, IgnoreGrid);
}

void PathMover::SetDestination(Vec3 destination) {
  Goal = destination;
  Arrived = false;
  if (HasDestination()) {
    AskForPath();
  } else {
    ClearPath();
  }
}

Vec3 PathMover::Heading() const {
  return HasPath() ? ToVec3(Math::Normalize(Corners[NextCorner] - Vec2(GetNode().Position()))) : Vec3();
}

void PathMover::ClearPath() {
  Corners.clear();
  NeedsPath = false;
  if (HasDestination() && !Arrived) AskForPath();
}

void PathMover::RequestPath(Vec3 from, Vec3 to) {
  const Ref<NavGrid> grid = IgnoreGrid ? nullptr : NavGrid::Current();
  Corners = grid ? grid->FindPath(from, to) : std::vector<Vec2>{from, to};
  PlannedRevision = grid ? grid->Revision() : 0;
  // Corner 0 is the start. A path of that alone begins at 0, so that Walk still runs and ends in
  // an arrival.
  NextCorner = Corners.size() > 1 ? 1 : 0;
  LeftAt = GetNode().Position();
  NeedsPath = false;
  Arrived = false;
  SetHooksIdle(false);
}

void PathMover::Teleport(Vec3 position, bool clearPath) {
  GetNode().SetPosition(position);
  // Keeps EachFrame from taking the mover's own step for a push.
  LeftAt = position;
  if (clearPath) ClearPath();
}

void PathMover::AskForPath() {
  NeedsPath = true;
  SetHooksIdle(false);
  const Ref<NavGrid> grid = NavGrid::Current();
  if (IgnoreGrid) return RequestPath(GetNode().Position(), Goal);
  // QueuedAt stays set until TakeTurn, so repeated asking does not fill the queue.
  if (!grid || QueuedAt == grid) return;
  grid->Enqueue(this);
  QueuedAt = grid;
}

void PathMover::TakeTurn() {
  QueuedAt = nullptr;
  // A turn that comes while it cannot move leaves NeedsPath set, and EachFrame asks again.
  if (NeedsPath && CanMove && IsActiveAndEnabled()) RequestPath(GetNode().Position(), Goal);
}

void PathMover::PrefetchHook() const {
  if (HasPath()) __builtin_prefetch(&Corners[NextCorner]);
}

void PathMover::EachFrame() {
  // Without a path to walk or to ask for, it waits for one of the calls above to give it one, and its frames are idle.
  if (!NeedsPath && !HasPath()) return SetHooksIdle(true);
  if (!CanMove) return;
  constexpr float Nudge = 0.25f;  // A smaller push leaves the path good enough.
  const Ref<NavGrid> grid = NavGrid::Current();
  const bool isOutdated = (grid && !IgnoreGrid && grid->Revision() != PlannedRevision) ||
                          Math::Distance(LeftAt, Vec2(GetNode().Position())) > Nudge;
  if (HasPath() && isOutdated) ClearPath();
  if (NeedsPath && grid) AskForPath();
  if (NeedsPath && !grid) TakeTurn();
  if (HasPath()) Walk(std::max(Speed * Clock::Delta(), 0.f));
}

void PathMover::Walk(float distance) {
  const Vec3 start = GetNode().Position();
  Vec2 place = start;
  for (; HasPath(); ++NextCorner) {
    const float left = Math::Distance(place, Corners[NextCorner]);
    // With 0.5 to go and a corner 0.2 away, 0.3 is left for the next leg. A corner already
    // underfoot is passed, so `left` is above 0 in the division.
    if (left > distance) {
      place = Math::Blend(place, Corners[NextCorner], distance / left);
      break;
    }
    place = Corners[NextCorner];
    distance -= left;
  }
  Teleport(ToVec3(place, start.z), false);
  if (HasPath() || NeedsPath) return;
  // Set before the hook, which may itself call SetDestination and begin a new walk.
  Arrived = true;
  WhenArrived();
}
