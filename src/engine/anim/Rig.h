#pragma once

#include "engine/Core.h"

// The packed form of a rig (docs/rigs.md), shared by every skeleton that shows it. Lengths are world units at scale 1.

struct RigBone {
  static void Describe(Schema<RigBone>& schema) { FIELDS(Name, Parent, At); }

  std::string Name;
  int Parent = -1;  // always an earlier bone
  Vec2 At;          // from its parent; no bone is turned or scaled in the setup pose
};

// Bends bones towards another, earlier one, after the clips have had their say.
struct RigConstraint {
  enum class Kind {
    Aim,    // turns Bone so that its -x points the way from From to Target
    Pin,    // moves and turns Bone to where Target is
    Reach,  // the same, by bending Bone's parent and grandparent: a limb
  };

  static void Describe(Schema<RigConstraint>& schema) { FIELDS(Name, Type, Bone, Target, From, Mix, Limit, Bend); }

  std::string Name;
  Kind Type = Kind::Aim;
  int Bone = 0, Target = 0, From = 0;
  float Mix = 1;
  float Limit = 180;  // degrees either way
  float Bend = 1;     // 1 puts the joint counter-clockwise of the line to the target, -1 clockwise
};

// A place on a bone that shows one attachment, or nothing. Slots are drawn in their order.
struct RigSlot {
  static void Describe(Schema<RigSlot>& schema) { FIELDS(Name, Bone, Attachment, Color); }

  std::string Name;
  int Bone = 0;
  std::string Attachment;  // shown in the setup pose
  Rgba Color;
};

// A sprite as one slot shows it, its pivot placed relative to the slot's bone.
struct RigAttachment {
  static void Describe(Schema<RigAttachment>& schema) { FIELDS(Slot, Name, Sprite, Tint, At, Turn, Scale); }

  int Slot = 0;
  std::string Name;
  std::string Sprite;
  Rgba Tint;
  Vec2 At;
  float Turn = 0;
  Vec2 Scale{1};
};

// Attachments by slot and name. What a skeleton's skin lacks is looked up in the rig's default skin.
struct RigSkin {
  static void Describe(Schema<RigSkin>& schema) { FIELDS(Name, Entries); }

  const RigAttachment* Find(int slot, std::string_view name) const;
  // Both replace entries of the same slot and name.
  void Set(const RigAttachment& attachment);
  void Add(const RigSkin& other);

  std::string Name;
  std::vector<RigAttachment> Entries;
};

struct RigClip {
  // One number of the pose, sampled evenly from the clip's start to its end; a constant has one sample.
  struct Curve {
    static void Describe(Schema<Curve>& schema) { FIELDS(Channel, Samples); }

    int Channel = 0;
    std::vector<float> Samples;
  };
  // While it lasts, a slot shows this attachment (or nothing) whatever the game has put there.
  struct Showing {
    static void Describe(Schema<Showing>& schema) { FIELDS(Slot, From, Until, Attachment); }

    int Slot = 0;
    float From = 0, Until = 0;
    std::string Attachment;
  };
  struct Event {
    static void Describe(Schema<Event>& schema) { FIELDS(Time, Name); }

    float Time = 0;
    std::string Name;
  };

  static void Describe(Schema<RigClip>& schema) { FIELDS(Name, Duration, Curves, Showings, Events); }

  std::string Name;
  float Duration = 1;
  std::vector<Curve> Curves;
  std::vector<Showing> Showings;
  std::vector<Event> Events;  // in order of time
};

struct Rig {
  // A pose is one array of numbers: each of these for every bone, then the constraints' mixes, then the slots' alphas.
  enum BoneChannel { Turn, X, Y, ScaleX, ScaleY, BoneChannelCount };

  static constexpr std::string_view DefaultSkinName = "default";

  static void Describe(Schema<Rig>& schema) { FIELDS(Sheet, Bones, Constraints, Slots, Skins, Clips); }
  // The rig at this resource path ("Anims/Humanoid"), read once; empty when the pack has none.
  static Shared<const Rig> Load(std::string_view path);

  // -1 or empty when there is none.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  Shared<const RigSkin> FindSkin(std::string_view name) const;
  Shared<const RigClip> FindClip(std::string_view name) const;

  int BoneCount() const { return static_cast<int>(Bones.size()); }
  int Channel(BoneChannel kind, int bone) const { return kind * BoneCount() + bone; }
  int MixChannel(int constraint) const { return BoneChannelCount * BoneCount() + constraint; }
  int AlphaChannel(int slot) const { return MixChannel(static_cast<int>(Constraints.size())) + slot; }
  // Works out the fields below from the described ones.
  void Prepare();

  std::string Sheet;  // the sprite sheet that it was drawn for
  std::vector<RigBone> Bones;
  std::vector<RigConstraint> Constraints;
  std::vector<RigSlot> Slots;
  std::vector<Shared<RigSkin>> Skins;  // the default skin first
  std::vector<Shared<RigClip>> Clips;

  static constexpr int Free = -1, InLimb = -2;
  std::vector<float> SetupPose;
  std::vector<int> ConstraintAt;  // for each bone: the one solved there, Free, or InLimb below a limb's first bone
  // For each bone: whether solving no other bone reads it, and no constraint moves it. Such a bone that a node
  // overrides is the same whenever it is worked out from the pose before, so a pose may leave it until it is shown.
  std::vector<uint8_t> MayWait;
  // For each bone, a bit for each of the first 64 bones that solving it reads, itself, its parents and what the
  // constraints on the way read included. A pose solves first what its followers need and may leave the rest to be
  // solved from the same tracks once something draws it.
  std::vector<uint64_t> Needs;
  // What every pose solves: what the bones past the first 64 need, or all of them where a constraint reads a bone that
  // is solved after it, which would then take that bone from the pose before.
  uint64_t AlwaysSolved = 0;
  // The slots on which some clip shows an attachment, in order, and for each slot its place among them or -1: a
  // skeleton keeps what the clips ask its slots to show for these alone.
  std::vector<int> KeyedSlots;
  std::vector<int> KeyedPlace;
};
