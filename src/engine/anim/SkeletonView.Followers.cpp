#include "engine/anim/SkeletonView.h"

namespace {

// `place` as seen from `frame`.
Affine Within(const Affine& frame, const Affine& place) {
  const float area = frame.X.x * frame.Y.y - frame.X.y * frame.Y.x;
  if (area == 0) return {};
  const Affine undo(Vec2(frame.Y.y, -frame.X.y) / area, Vec2(-frame.Y.x, frame.X.x) / area, {});
  return undo * Affine(place.X, place.Y, place.Origin - frame.Origin);
}

// The turn about z that takes +x to a unit direction, by its half-way vector.
Quat TurnTowards(Vec2 direction) {
  const Vec2 half = Math::Normalize(direction + Vec2(1, 0));
  return half == Vec2() ? Quat(0, 0, 0, 1) : Quat(half.x, 0, 0, half.y);
}

}  // namespace

void SkeletonView::SetScaleX(float scaleX) {
  Mirror = scaleX;
  // At once, because the game goes on to place the aim in world space.
  if (FollowerRoot) FollowerRoot->SetLocalScale({Mirror, 1, 1});
}

Ref<SceneNode> SkeletonView::SpawnRoot() {
  if (!FollowerRoot) {
    FollowerRoot = SceneNode::Create("root", NodeRef());
    FollowerRoot->SetLayer(GetNode().Layer());
    SetScaleX(Mirror);
  }
  return FollowerRoot;
}

Ref<SceneNode> SkeletonView::SpawnFollower(std::string_view boneName, Ref<SceneNode> parent, FollowMode mode) {
  const int bone = Source ? Source->FindBone(boneName) : -1;
  if (bone < 0 || bone > INT16_MAX) return {};
  // It is placed from its bone at once, and from the next pose on that bone is solved with the others it needs.
  ReadPose();
  const auto above = std::ranges::find_if(Followers, [&](const Follower& f) { return parent && f.Node == parent; });
  const bool isNested = above != Followers.end() && above->Bone < bone;
  const Follower follower{.Node = SceneNode::Create(std::string(boneName), isNested ? parent : SpawnRoot()),
                          .Bone = static_cast<int16_t>(bone),
                          .ParentBone = static_cast<int16_t>(isNested ? above->Bone : -1),
                          .Mode = mode};
  follower.Node->SetLayer(GetNode().Layer());
  if (IsWaiting(follower.Bone) || IsWaiting(follower.ParentBone)) {
    // It reads that bone from now on, so the next pose solves it.
    CatchUp(Pose);
    OverridesStale = true;
  }
  PlaceFollower(follower, Pose);
  // Its bones may be among those that poses leave for drawing.
  if (Deferred[0] != 0) OverridesStale = true;
  Followers.insert(std::ranges::upper_bound(Followers, bone, {}, &Follower::Bone), follower);
  if (mode == FollowMode::Follow) Placed.insert(std::ranges::upper_bound(Placed, bone, {}, &Follower::Bone), follower);
  if (mode == FollowMode::Override) {
    // Gathering them all again gives it its own flag.
    follower.Node->WatchLocal(&Moved.back());
    OverridesStale = true;
  }
  return follower.Node;
}

void SkeletonView::RemoveFollowers() {
  // What the last pose still owes is solved with the overrides that it was posed with.
  SolveOwed();
  CatchUp(Pose);
  Waiting.fill(0);
  for (const Follower& follower : Followers) {
    if (follower.Mode == FollowMode::Override && follower.Node) follower.Node->WatchLocal(nullptr);
  }
  Followers.clear();
  Placed.clear();
  Overrides.clear();
  OverrideNodes.clear();
  Moved.fill(0);
  OverridesStale = true;
  if (FollowerRoot) FollowerRoot->DestroyNow();
}

SkeletonView::~SkeletonView() {
  for (const Follower& follower : Followers) {
    if (follower.Mode == FollowMode::Override && follower.Node) follower.Node->WatchLocal(nullptr);
  }
}

// A bone waits while its override alone reads it and no slot shows it, so that working it out later from the bone that
// it is placed from gives what the pose would have: a leaf that no constraint moves or reads, under a bone that is
// final once solved.
bool SkeletonView::MayWait(const Follower& follower) const {
  const Rig& rig = *Source;
  const int bone = follower.Bone, parent = follower.ParentBone;
  if (static_cast<size_t>(bone) >= std::min(Waiting.size() * 64, rig.MayWait.size()) || !rig.MayWait[bone])
    return false;
  if (parent >= 0 && rig.ConstraintAt[parent] == Rig::InLimb) return false;
  const auto reads = [&](const Follower& other) {
    return other.Node && (other.Bone == bone || other.ParentBone == bone);
  };
  if (std::ranges::count_if(Followers, reads) > 1) return false;
  for (size_t slot = 0; slot < Slots.size(); ++slot) {
    if (rig.Slots[slot].Bone == bone && Slots[slot].Sprite) return false;
  }
  return true;
}

void SkeletonView::GatherOverrides() {
  CatchUp(Pose);
  Overrides.clear();
  OverrideNodes.clear();
  Waiting.fill(0);
  for (const bool waits : {false, true}) {
    for (const Follower& follower : Followers) {
      if (follower.Mode != FollowMode::Override || !follower.Node || MayWait(follower) != waits) continue;
      follower.Node->WatchLocal(&MovedFlag(Overrides.size()));
      Overrides.push_back({follower.Bone, follower.ParentBone, OverrideFrom(*follower.Node)});
      OverrideNodes.push_back(follower.Node);
      if (waits) Waiting[follower.Bone / 64] |= uint64_t{1} << (follower.Bone % 64);
    }
  }
  Moved.fill(0);
  OverridesStale = false;
  OverrideScale = Scale;

  // What no follower reads waits for drawing.
  const Rig& rig = *Source;
  const int count = rig.BoneCount();
  uint64_t needed = rig.AlwaysSolved;
  if (std::ssize(rig.Needs) != count) needed = ~uint64_t{0};
  for (const Follower& follower : Followers) {
    if (!follower.Node || ~needed == 0) continue;
    needed |= rig.Needs[follower.Bone];
    if (follower.ParentBone >= 0) needed |= rig.Needs[follower.ParentBone];
  }
  Deferred[0] = ~needed & (count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1);
}

void SkeletonView::PlaceFollower(const Follower& follower, const RigPose& pose) const {
  const Affine& bone = pose.Bones[follower.Bone];
  const Affine local = follower.ParentBone < 0 ? bone : Within(pose.Bones[follower.ParentBone], bone);
  const Vec2 heading = Math::Normalize(local.X);
  const Vec3 scale(Math::Length(local.X), heading.x * local.Y.y - heading.y * local.Y.x, 1);
  follower.Node->SetLocal(ToVec3(local.Origin * Scale), TurnTowards(heading), scale);
}

void SkeletonView::CatchUp(RigPose& pose) const {
  // From the bones that the waiting ones are placed from, which a pose solved apart left.
  if (&pose == &Pose) SolveOwed();
  for (size_t i = SolvedOverrides(); i < Overrides.size(); ++i)
    pose.Bones[Overrides[i].Bone] = pose.Given(Overrides[i]);
}

Affine SkeletonView::OverrideFrom(const SceneNode& node) const {
  const Quat turn = node.LocalRotation();
  const Vec3 scale = node.LocalScale();
  const Vec2 heading(1 - 2 * turn.z * turn.z, 2 * turn.w * turn.z);
  const Vec2 at = Scale == 0 ? Vec2() : Vec2(node.LocalPosition()) / Scale;
  return {heading * scale.x, Vec2(-heading.y, heading.x) * scale.y, at};
}
