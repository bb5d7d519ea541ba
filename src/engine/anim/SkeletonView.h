#pragma once

#include <array>
#include <bit>

#include "engine/anim/RigPose.h"
#include "engine/anim/RigTracks.h"
#include "engine/render/Drawable.h"

class SpriteSheet;
struct SpriteDef;

// Follow: the bone places the node. Override: the node places the bone.
enum class FollowMode { Follow, Override };

// One posed, dressed and animated copy of a rig. Each frame, while it is enabled: the clips, the overriding nodes, the
// constraints, the following nodes, and then the events. A copy of its node has the same look and plays nothing.
class SkeletonView : public Drawable {
 public:
  // A template gives "Rig" ("Anims/Humanoid"), and may give "Sheet", "Skin", "Clip" (looped), "Scale" and "Color".
  static void Describe(Schema<SkeletonView>& schema);
  ~SkeletonView() override;

  // Starts afresh in the setup pose. With no sheet it takes the one that the rig was drawn for.
  void SetRig(Shared<const Rig> rig, Shared<SpriteSheet> sheet = {}, float scale = 1);
  bool HasRig() const { return static_cast<bool>(Source); }
  const Rig& Data() const { return *Source; }
  const Shared<SpriteSheet>& Sheet() const { return OwnSheet; }

  // Negative mirrors it, followers included, to face right.
  float ScaleX() const { return Mirror; }
  void SetScaleX(float scaleX);

  // Moves the tracks on, poses, and fires the events. Call it by hand to animate while the game is paused.
  void Advance(float seconds);
  // Poses it as the tracks now stand.
  void ApplyPose();

  // Skins. The slots keep their attachment names and show the new skin's. After changing a skin, set it again.
  const Shared<const RigSkin>& Skin() const { return Worn; }
  void SetSkin(Shared<const RigSkin> skin);
  // In its skin, else in the default skin; null when in neither.
  const RigAttachment* FindAttachment(int slot, std::string_view name) const;

  // Slots, by their index in the rig. An empty or unknown name shows nothing.
  void SetAttachment(int slot, std::string_view name);
  // What the slot shows now, a clip's keys included; null for nothing.
  const RigAttachment* ShownAttachment(int slot) const;
  const Shared<const SpriteDef>& ShownSprite(int slot) const { return Slots.at(slot).Sprite; }
  // For this skeleton alone, replaces the attachment that SetAttachment last named. That outlasts hiding the slot.
  void ReplaceAttachment(int slot, const RigAttachment& attachment, Shared<const SpriteDef> sprite);
  // The same for its sprite only, which takes the old one's pivot, turn and scale.
  void SetSlotSprite(int slot, Shared<const SpriteDef> sprite);
  const std::string& AttachmentName(int slot) const { return Slots.at(slot).Name; }
  void SetSlotColor(int slot, Rgba color) { Slots.at(slot).Color = color; }
  void SetSlotToSetupPose(int slot);
  void SetToSetupPose();

  // Followers. The root stands for the rig's own space and carries the mirroring; it is made on first use.
  Ref<SceneNode> SpawnRoot();
  // A node named after the bone, under the root or the follower of any of the bone's ancestors. Empty for an unknown
  // bone.
  Ref<SceneNode> SpawnFollower(std::string_view boneName, Ref<SceneNode> parent, FollowMode mode);
  void RemoveFollowers();
  // In the world.
  Vec2 BonePosition(int bone) const;

  std::optional<Rect2> LocalBounds() const override;
  // In the node's space, round only what is drawn now: the pose's own sprites that show, with nothing of the node's
  // point where they stand apart from it, as a flying machine's do from the ground under it. Empty when none shows.
  std::optional<Rect2> DrawnBounds() const;
  void Draw(DrawList& list) override { DrawSlots(list, 0, std::min(SplitSlot, static_cast<int>(Slots.size()))); }
  void DrawSlots(DrawList& list, int first, int end) const;
  void WhenLoaded() override;
  void WhenCopied(const Component& source) override;

  // For the frame loop.
  static void UpdateAll();
  // Names what an update reads, for a walk over many skeletons that asks the processor for it ahead, one step further
  // each stage: 3 its own lines, 2 its arrays, 1 what they point to, 0 and -1 what that points to in turn. A stage
  // reads only what the stages before it named.
  void Prefetch(int stage) const;

  RigTracks Tracks{this};
  float TimeScale = 1;
  bool Unscaled = false;  // runs on real time

 private:
  // In what would be padding after the speed, with the rest of what every pose reads below.
  // What the last pose left to be solved when something reads it.
  enum class Owing : uint8_t {
    None,
    Deferred,  // the Deferred bones
    All,       // every bone: the pose was solved apart, for its followers alone, and left none in Pose
  };
  bool AnyKeyed = false;       // whether any of KeyedSlots is set, so that a pose with no keys compares none
  bool OverridesStale = true;  // gather them all again
  // Both in one byte, so that what a pose reads stays on four lines.
  mutable Owing Owed : 2 = Owing::None;
  // Something read the last pose's bones, as drawing does every frame: the next is solved where it is kept, as then it
  // will likely be read again, and the others apart, so that a figure that nothing draws writes no line of its bones.
  mutable bool WasRead : 1 = false;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class RigTracks;

  struct SlotState {
    std::string Name;  // the attachment that the game asks for
    Rgba Color;
    std::optional<RigAttachment> Replacement;
    Shared<const SpriteDef> ReplacementSprite;

    // What all that comes to.
    Shared<const SpriteDef> Sprite;
    Affine Place;
    Rgba Tint;
  };
  // 24 bytes, so that a pose's walk over a figure's placed followers reads a line fewer.
  struct Follower {
    Ref<SceneNode> Node;
    int16_t Bone = 0;
    int16_t ParentBone = -1;
    FollowMode Mode = FollowMode::Follow;
  };
  static_assert(sizeof(Follower) == 24);

  Affine RigToNode() const { return {{Scale * Mirror, 0}, {0, Scale}, {}}; }
  Affine RigToWorld() const { return Placement() * RigToNode(); }
  void RefreshSlot(int slot);
  void ShowSlot(int slot);
  void PlaceFollower(const Follower& follower, const RigPose& pose) const;
  // The bone's placement that an overriding follower's node gives, from its local transform.
  Affine OverrideFrom(const SceneNode& node) const;
  void GatherOverrides();
  bool MayWait(const Follower& follower) const;
  // Whether a pose leaves the bone to its override until something shows or follows it.
  bool IsWaiting(int bone) const {
    return bone >= 0 && static_cast<size_t>(bone) < Waiting.size() * 64 && (Waiting[bone / 64] >> (bone % 64) & 1);
  }
  // Works the waiting bones out in `pose` from its other bones and their overrides, as the pose would have.
  void CatchUp(RigPose& pose) const;
  uint8_t& MovedFlag(size_t override) { return Moved[std::min(override, Moved.size() - 1)]; }
  // Of Overrides, those that a pose solves; the rest wait.
  size_t SolvedOverrides() const { return Overrides.size() - static_cast<size_t>(std::popcount(Waiting[0])); }
  // Solves the bones that the last pose left to be drawn, from the tracks and the overrides as they still stand. The
  // tracks call it before they change, and so does whatever changes the overrides outside a pose.
  void SolveOwed() const {
    if (Owed != Owing::None) SolveDeferred();
  }
  // The same for whatever reads the bones.
  void ReadPose() const {
    WasRead = true;
    SolveOwed();
  }
  void SolveDeferred() const;
  // Whether the next pose is solved apart: the rig's constraints read only bones solved before them, not the last
  // pose's, and nothing read the last pose.
  bool SolvesApart() const { return !WasRead && Source && Source->AlwaysSolved != ~uint64_t{0}; }
  // The bones that a pose solves, of the first 64: all but those deferred and those waiting.
  size_t SolvedBoneEnd() const;

  // What a pose reads comes first, right after the tracks, their speed and the flags, so that a walk over many
  // skeletons asks for four lines of each rather than all of them.
  Shared<const Rig> Source;
  float Scale = 1;
  float Mirror = 1;
  // Mutable, as its deferred bones are solved when something first reads them.
  mutable RigPose Pose;
  float OverrideScale = 1;       // the Scale that the overrides were worked out for
  std::vector<Follower> Placed;  // the followers that follow, in order of bone, as each pose walks them
  // The overriding followers that are alive, with what each last gave: first those that a pose solves, in order of
  // bone, then those that wait, in order of bone. Their nodes watch their local transforms and set their flag in Moved
  // when it changes, so that a pose reads only those that were moved.
  std::vector<RigPose::Override> Overrides;
  std::vector<Ref<SceneNode>> OverrideNodes;
  // By place in Overrides, the last flag shared by all from there on: a figure's aim has one of its own, its weapon's
  // parts, which move only when it changes weapons, share the last. Kept here, among the fields that every pose reads
  // anyway, and not in a buffer of their own.
  std::array<uint8_t, 8> Moved{};
  // A bit for each of the first 64 bones whose override waits: a leaf that nothing shows, follows or solves from. Its
  // bone is worked out only once something asks for it, so that a pose reads and writes none of its lines. Each
  // waiting bone has one override, the last of Overrides.
  std::array<uint64_t, 1> Waiting{};
  // A bit for each of the first 64 bones that no follower needs, which only drawing reads: a pose leaves them, and they
  // are solved from the same tracks only if something reads them before the next pose, so that a crowd that is not
  // drawn, or a figure off the screen, writes none of their lines. Gathered with the overrides.
  std::array<uint64_t, 1> Deferred{};
  // For each of the rig's KeyedSlots, the attachment that a clip asks for instead of its Name, or null. Apart from the
  // slots, as a pose compares them all while any clip keys one, and after what every pose reads, as few poses key any;
  // only those that some clip keys, so that such a pose reads a line of them where it read one for every eight slots.
  std::vector<const std::string*> KeyedSlots;

 public:
  // After what a pose reads, which they would otherwise split across one more cache line.
  Rgba Color;
  int SplitSlot = INT32_MAX;  // the slots from this one on are left to a SkeletonFrontView
  // A named event of a clip, once each pass. Listeners may start clips or destroy the skeleton.
  Signal<Shared<TrackEntry>, const std::string&> Event;

 private:
  std::vector<SlotState> Slots;
  std::string RigPath, SheetName, SkinName, StartClip;  // from a template
  Shared<SpriteSheet> OwnSheet;
  Shared<const RigSkin> Worn;
  Ref<SceneNode> FollowerRoot;
  std::vector<Follower> Followers;  // in order of bone
  ActiveSlot UpdateSlot;
};

// Draws the front slots of its node's skeleton at an order of its own, so that something can stand inside the figure.
class SkeletonFrontView : public Drawable {
 public:
  void Draw(DrawList& list) override;
};
