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
  if (bone < 0) return {};
  const auto above = std::ranges::find_if(Followers, [&](const Follower& f) { return parent && f.Node == parent; });
  const bool isNested = above != Followers.end() && above->Bone < bone;
  const Follower follower{.Node = SceneNode::Create(std::string(boneName), isNested ? parent : SpawnRoot()),
                          .Bone = bone,
                          .ParentBone = isNested ? above->Bone : -1,
                          .Mode = mode};
  follower.Node->SetLayer(GetNode().Layer());
  PlaceFollower(follower);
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

void SkeletonView::GatherOverrides() {
  Overrides.clear();
  OverrideNodes.clear();
  for (const Follower& follower : Followers) {
    if (follower.Mode != FollowMode::Override || !follower.Node) continue;
    follower.Node->WatchLocal(&MovedFlag(Overrides.size()));
    Overrides.push_back({follower.Bone, follower.ParentBone, OverrideFrom(*follower.Node)});
    OverrideNodes.push_back(follower.Node);
  }
  Moved.fill(0);
  OverridesStale = false;
  OverrideScale = Scale;
}

void SkeletonView::PlaceFollower(const Follower& follower) const {
  const Affine& bone = Pose.Bones[follower.Bone];
  const Affine local = follower.ParentBone < 0 ? bone : Within(Pose.Bones[follower.ParentBone], bone);
  const Vec2 heading = Math::Normalize(local.X);
  const Vec3 scale(Math::Length(local.X), heading.x * local.Y.y - heading.y * local.Y.x, 1);
  follower.Node->SetLocal(ToVec3(local.Origin * Scale), TurnTowards(heading), scale);
}

Affine SkeletonView::OverrideFrom(const SceneNode& node) const {
  const Quat turn = node.LocalRotation();
  const Vec3 scale = node.LocalScale();
  const Vec2 heading(1 - 2 * turn.z * turn.z, 2 * turn.w * turn.z);
  const Vec2 at = Scale == 0 ? Vec2() : Vec2(node.LocalPosition()) / Scale;
  return {heading * scale.x, Vec2(-heading.y, heading.x) * scale.y, at};
}
