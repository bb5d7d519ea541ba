#include "engine/anim/RigPose.h"

#include <cmath>
#include <cstring>

namespace {

Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }

// The sine and cosine of an angle in radians. The GNU C library's sincosf gives every float the same two numbers as
// its sinf and cosf (all 2^32 of them were compared), in one call that reduces the angle once.
void SineAndCosine(float radians, float& sine, float& cosine) {
#ifdef __GLIBC__
  sincosf(radians, &sine, &cosine);
#else
  sine = std::sin(radians);
  cosine = std::cos(radians);
#endif
}

// Turns a placement about its own origin.
Affine Turned(const Affine& place, float degrees) {
  if (degrees == 0) return place;
  float s = 0, c = 0;
  SineAndCosine(degrees * Math::DegToRad, s, c);
  return {place.X * c + Perpendicular(place.X) * s, place.Y * c + Perpendicular(place.Y) * s, place.Origin};
}

// The degrees from one direction to another; 0 when either is zero.
float TurnFromTo(Vec2 from, Vec2 to) {
  const float sine = Math::Cross(from, to), cosine = glm::dot(from, to);
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * Math::RadToDeg;
}

// A limb's segment whose own `span` must lead from one point to another: turned to fit, and stretched lengthwise only.
Affine Segment(Vec2 span, Vec2 from, Vec2 to, float thickness) {
  const float length = Math::Length(span);
  const Vec2 own = span / length, along = (to - from) / length;
  const Vec2 across = Perpendicular(Math::Normalize(along)) * thickness;
  return {along * own.x - across * own.y, along * own.y + across * own.x, from};
}

void SolveReach(const Rig& rig, const RigConstraint& reach, std::vector<Affine>& bones) {
  const int end = reach.Bone, lower = rig.Bones[end].Parent, upper = rig.Bones[lower].Parent;
  const Vec2 upperSpan = rig.Bones[lower].At, lowerSpan = rig.Bones[end].At;
  const float size = std::sqrt(std::abs(Math::Cross(bones[upper].X, bones[upper].Y)));
  const float a = Math::Length(upperSpan) * size, b = Math::Length(lowerSpan) * size;
  const Vec2 start = bones[upper].Origin, goal = bones[reach.Target].Origin;
  const float distance = std::max(Math::Distance(start, goal), 1e-4f);
  const Vec2 heading = (goal - start) / distance;

  // Out of reach the limb stretches, so that a hand never leaves its grip.
  const float forward = distance >= a + b ? distance * a / std::max(a + b, 1e-4f)
                                          : std::clamp((a * a - b * b + distance * distance) / (2 * distance), -a, a);
  const float aside = std::sqrt(std::max(a * a - forward * forward, 0.0f)) * reach.Bend;
  const Vec2 joint = start + heading * forward + Perpendicular(heading) * aside;
  bones[upper] = Segment(upperSpan, start, joint, size);
  bones[lower] = Segment(lowerSpan, joint, goal, size);
  bones[end] = bones[reach.Target];
}

void SolveAim(const Rig& rig, const RigConstraint& aim, float mix, std::vector<Affine>& bones) {
  // Measured from the parent's heading, so that the bone's own keys (a recoil) stay on top of the aim.
  const Vec2 heading = -bones[rig.Bones[aim.Bone].Parent].X;
  const float turn = TurnFromTo(heading, bones[aim.Target].Origin - bones[aim.From].Origin);
  bones[aim.Bone] = Turned(bones[aim.Bone], std::clamp(turn, -aim.Limit, aim.Limit) * mix);
}

void SolvePin(const RigConstraint& pin, float mix, std::vector<Affine>& bones) {
  Affine& bone = bones[pin.Bone];
  bone = Turned(bone, TurnFromTo(bone.X, bones[pin.Target].X) * mix);
  bone.Origin = Math::Blend(bone.Origin, bones[pin.Target].Origin, mix);
}

}  // namespace

Affine MakePlacement(Vec2 at, float turn, Vec2 scale) { return Turned({{scale.x, 0}, {0, scale.y}, at}, turn); }

void RigPose::Solve(const Rig& rig, std::span<const float> channels, std::span<const Override> overrides,
                    std::span<const uint64_t> left, uint64_t leftBeyond) {
  const int count = rig.BoneCount();
  Bones.resize(count);
  // Compared bit for bit, as the slots are drawn from what the pose holds.
  const std::span<const float> alphas = channels.subspan(rig.AlphaChannel(0));
  const std::span<const float> setup = std::span(rig.SetupPose).subspan(rig.AlphaChannel(0));
  if (alphas.size() == setup.size() && std::memcmp(alphas.data(), setup.data(), alphas.size_bytes()) == 0) {
    Alphas.clear();
  } else {
    Alphas.assign(alphas.begin(), alphas.end());
  }
  const auto row = [&](Rig::BoneChannel kind) { return channels.data() + rig.Channel(kind, 0); };
  const float *turns = row(Rig::Turn), *xs = row(Rig::X), *ys = row(Rig::Y);
  const float *scaleXs = row(Rig::ScaleX), *scaleYs = row(Rig::ScaleY);
  auto next = overrides.begin();
  // The word of `left` that holds this bone's bit, read once for each 64 bones.
  uint64_t leaves = 0;
  for (int bone = 0; bone < count; ++bone) {
    if (bone % 64 == 0) {
      const size_t word = static_cast<size_t>(bone) / 64;
      leaves = word < left.size() ? left[word] : leftBeyond;
      if (leaves == ~uint64_t{0}) {
        bone += 63;
        continue;
      }
    }
    if (leaves >> (bone % 64) & 1) continue;
    const Override* given = nullptr;
    for (; next != overrides.end() && next->Bone == bone; ++next) given = &*next;
    // A limb's joints are placed by its constraint, and an overridden bone by its node: their keys are never turned
    // into a placement.
    const int index = rig.ConstraintAt[bone];
    if (index == Rig::InLimb) continue;
    const int parent = given ? given->Parent : rig.Bones[bone].Parent;
    const Affine local =
        given ? given->Local : MakePlacement({xs[bone], ys[bone]}, turns[bone], {scaleXs[bone], scaleYs[bone]});
    Bones[bone] = parent < 0 ? local : Bones[parent] * local;
    if (index == Rig::Free) continue;

    const RigConstraint& constraint = rig.Constraints[index];
    const float mix = Math::Clamp01(channels[rig.MixChannel(index)]);
    if (constraint.Type == RigConstraint::Kind::Reach) {
      SolveReach(rig, constraint, Bones);
    } else if (mix > 0 && constraint.Type == RigConstraint::Kind::Aim) {
      SolveAim(rig, constraint, mix, Bones);
    } else if (mix > 0) {
      SolvePin(constraint, mix, Bones);
    }
  }
}
