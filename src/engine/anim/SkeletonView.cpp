#include "engine/anim/SkeletonView.h"

#include "engine/core/Prefetch.h"
#include "engine/render/SpriteSheet.h"

REGISTER_COMPONENT(SkeletonView);

namespace {

ActiveList<SkeletonView> Enabled;

}  // namespace

void SkeletonView::Describe(Schema<SkeletonView>& schema) {
  schema.Inherit<Drawable>();
  schema.Field("Rig", &SkeletonView::RigPath);
  schema.Field("Sheet", &SkeletonView::SheetName);
  schema.Field("Skin", &SkeletonView::SkinName);
  schema.Field("Clip", &SkeletonView::StartClip);
  schema.Field("ScaleX", &SkeletonView::Mirror);
  FIELDS(Scale, Color, TimeScale, Unscaled, FollowerRoot);
}

void SkeletonView::WhenLoaded() {
  if (RigPath.empty()) return;
  const auto require = [](const auto& found, const std::string& name) {
    if (!found && !name.empty()) throw std::runtime_error("a skeleton cannot find " + name);
    return found;
  };
  SetRig(require(Rig::Load(RigPath), RigPath),
         SheetName.empty() ? nullptr : require(SpriteSheet::Load(SheetName), SheetName), Scale);
  SetSkin(require(Source->FindSkin(SkinName), SkinName));
  require(Source->FindClip(StartClip), StartClip);
}

void SkeletonView::WhenCopied(const Component& source) {
  const auto& other = static_cast<const SkeletonView&>(source);
  Source = other.Source;
  OwnSheet = other.OwnSheet;
  Worn = other.Worn;
  other.ReadPose();
  Pose = other.Pose;
  // The copy has no followers of its own to work its waiting bones out from.
  other.CatchUp(Pose);
  Slots = other.Slots;
  KeyedSlots = other.KeyedSlots;
  AnyKeyed = other.AnyKeyed;
  if (Source && !StartClip.empty()) Tracks.Set(0, Source->FindClip(StartClip), true);
}

void SkeletonView::SetRig(Shared<const Rig> rig, Shared<SpriteSheet> sheet, float scale) {
  RemoveFollowers();
  Tracks.ClearAll();
  // Posed afresh below, from the new rig.
  Owed = Owing::None;
  Deferred.fill(0);
  Source = std::move(rig);
  OwnSheet = sheet ? std::move(sheet) : SpriteSheet::Load(Source->Sheet);
  Scale = scale;
  Worn = nullptr;
  Slots.assign(Source->Slots.size(), {});
  KeyedSlots.assign(Source->KeyedSlots.size(), nullptr);
  AnyKeyed = false;
  SetToSetupPose();
}

void SkeletonView::WhenEnabled() {
  Drawable::WhenEnabled();
  Enabled.Add(*this, UpdateSlot);
}

void SkeletonView::WhenDisabled() {
  Enabled.Remove(UpdateSlot);
  Drawable::WhenDisabled();
}

void SkeletonView::UpdateAll() {
  // The last skeletons handed to the look-ahead's nearest stage, so that the visits that follow can go on to what
  // their arrays and followers point to once those have come. Each is read only while its handle tells that it lives.
  std::array<Ref<const SkeletonView>, 4> nearest;
  size_t handed = 0;
  const auto goOn = [&](size_t back, int stage) {
    if (handed < back) return;
    if (const SkeletonView* view = nearest[(handed - back) % nearest.size()].Get()) view->Prefetch(stage);
  };
  Enabled.ForEachAhead(
      4,
      [&](SkeletonView& view) {
        // The skeletons two and one places on.
        goOn(3, 0);
        goOn(4, -1);
        Guard(&view, "a skeleton's update", [&] { view.Advance(view.Unscaled ? Clock::RealDelta() : Clock::Delta()); });
      },
      [&](const SkeletonView& view, int stage) {
        view.Prefetch(stage);
        if (stage == 1) nearest[handed++ % nearest.size()] = &view;
      });
}

void SkeletonView::Prefetch(int stage) const {
  const auto lines = [](const void* from, const void* end) {
    PrefetchLines(from, static_cast<size_t>(static_cast<const char*>(end) - static_cast<const char*>(from)));
  };
  const auto array = [&](const auto& vector) { lines(vector.data(), vector.data() + vector.size()); };
  switch (stage) {
    case 3:
      // Its header, then the fields that a pose reads, which lie together from the tracks on.
      __builtin_prefetch(this);
      return lines(&Tracks, &Deferred + 1);
    case 2:
      Tracks.Prefetch(2);
      // Up to the last bone that a pose solves: those that only drawing reads mostly lie at the end. None of them when
      // it is solved apart.
      if (!SolvesApart()) array(std::span(Pose.Bones).first(std::min(SolvedBoneEnd(), Pose.Bones.size())));
      array(Placed);
      // Only those that the pose solves: the waiting ones lie after them.
      array(std::span(Overrides).first(SolvedOverrides()));
      return;
    case 1:
      Tracks.Prefetch(1);
      for (const Follower& follower : Placed) {
        if (follower.Node) follower.Node->PrefetchLocal();
      }
      return;
    default:
      if (stage == 0) Tracks.Prefetch(0);
      for (const Follower& follower : Placed) {
        if (follower.Node) follower.Node->PrefetchBelow(stage < 0);
      }
  }
}

void SkeletonView::Advance(float seconds) {
  std::vector<RigTracks::FiredEvent> fired;
  // The pose below replaces the one that they were owed from.
  Owed = Owing::None;
  Tracks.Advance(seconds * TimeScale, fired);
  ApplyPose();
  for (const auto& [entry, event] : fired) {
    if (!entry->IsReplaced && !IsDestroyed()) Event(entry, event->Name);
  }
}

void SkeletonView::ApplyPose() {
  if (!Source) return;
  Owed = Owing::None;
  const bool apart = SolvesApart();
  WasRead = false;
  // Sized for the rig, for whatever catches its waiting bones up before a pose is solved in it.
  Pose.Bones.resize(Source->Bones.size());
  // Both are worked out afresh for each pose, so that one pair serves every skeleton and stays in the cache. The
  // slots' keys are null but where the last pose keyed some, and only then emptied again.
  static std::vector<const std::string*> keyed;
  static bool keyedAny = false;
  static std::vector<float> channels;
  if (keyedAny) std::ranges::fill(keyed, nullptr);
  // As many as the rig's slots, from the rig, which every pose reads, so that a pose that keys none reads no line of
  // them.
  const size_t slots = Source->Slots.size();
  if (keyed.size() < slots) keyed.resize(slots, nullptr);
  const std::span shown = std::span(keyed).first(slots);
  channels = Source->SetupPose;
  keyedAny = true;  // until the tracks tell, should they throw half way
  const bool keys = keyedAny = Tracks.Apply(Source->BoneCount(), channels, shown);
  if (keys || AnyKeyed) {
    for (size_t place = 0; place < KeyedSlots.size(); ++place) {
      const int slot = Source->KeyedSlots[place];
      if (std::exchange(KeyedSlots[place], shown[slot]) != shown[slot]) RefreshSlot(slot);
    }
  }
  AnyKeyed = keys;

  if (!OverridesStale && OverrideScale == Scale && std::ranges::any_of(Moved, std::identity())) {
    for (size_t i = 0; i < Overrides.size(); ++i) {
      if (!MovedFlag(i)) continue;
      if (!OverrideNodes[i]) {
        OverridesStale = true;
        break;
      }
      Overrides[i].Local = OverrideFrom(*OverrideNodes[i]);
    }
    Moved.fill(0);
  }
  if (OverridesStale || OverrideScale != Scale) GatherOverrides();
  const std::array<uint64_t, 1> left{Waiting[0] | Deferred[0]};
  // One for every skeleton, which stays in the cache from one to the next, so that a pose solved apart writes only its
  // followers' nodes. What it holds beyond the bones solved for this skeleton is another's, and nothing reads it.
  static RigPose solvedApart;
  RigPose& solved = apart ? solvedApart : Pose;
  solved.Solve(*Source, channels, std::span(Overrides).first(SolvedOverrides()), left);
  Owed = apart ? Owing::All : Deferred[0] != 0 ? Owing::Deferred : Owing::None;
  for (const Follower& follower : Placed) {
    if (follower.Node) PlaceFollower(follower, solved);
  }
}

void SkeletonView::SolveDeferred() const {
  const Owing owed = Owed;
  Owed = Owing::None;
  // The tracks are as the last pose found them, so they give it the same numbers.
  static std::vector<float> channels;
  static std::vector<const std::string*> shown;
  channels = Source->SetupPose;
  shown.assign(Source->Slots.size(), nullptr);
  Tracks.Apply(Source->BoneCount(), channels, shown);
  if (owed == Owing::All) {
    // The overrides are as the pose found them, as they change only in a pose or once this has been called. The
    // waiting bones are left, as a pose solved here leaves them, until something catches them up.
    return Pose.Solve(*Source, channels, std::span(Overrides).first(SolvedOverrides()), Waiting);
  }
  const std::array<uint64_t, 1> left{~Deferred[0]};
  Pose.Solve(*Source, channels, {}, left, ~uint64_t{0});
}

size_t SkeletonView::SolvedBoneEnd() const {
  const size_t count = Pose.Bones.size();
  if (count > 64) return count;
  const uint64_t solved = ~(Deferred[0] | Waiting[0]) & (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1);
  return static_cast<size_t>(64 - std::countl_zero(solved));
}

Vec2 SkeletonView::BonePosition(int bone) const {
  ReadPose();
  Affine at = Pose.Bones.at(bone);
  for (size_t i = SolvedOverrides(); IsWaiting(bone) && i < Overrides.size(); ++i) {
    if (Overrides[i].Bone == bone) at = Pose.Given(Overrides[i]);
  }
  return RigToWorld()(at.Origin);
}

std::optional<Rect2> SkeletonView::LocalBounds() const {
  ReadPose();
  Vec2 min, max;
  for (size_t slot = 0; slot < Slots.size(); ++slot) {
    const SlotState& state = Slots[slot];
    if (!state.Sprite) continue;
    const Rect2 around = (Pose.Bones[Source->Slots[slot].Bone] * state.Place).Around(state.Sprite->Bounds);
    min = glm::min(min, around.Min());
    max = glm::max(max, around.Max());
  }
  return RigToNode().Around(Rect2::Between(min, max));
}

std::optional<Rect2> SkeletonView::DrawnBounds() const {
  ReadPose();
  std::optional<Rect2> drawn;
  for (size_t slot = 0; slot < Slots.size(); ++slot) {
    const SlotState& state = Slots[slot];
    if (!state.Sprite || state.Sprite->Name == "Empty" || (Color * state.Color * state.Tint).a <= 0 ||
        Pose.Alpha(*Source, static_cast<int>(slot)) <= 0)
      continue;
    const Rect2 around = (Pose.Bones[Source->Slots[slot].Bone] * state.Place).Around(state.Sprite->Bounds);
    drawn = drawn ? Rect2::Between(glm::min(drawn->Min(), around.Min()), glm::max(drawn->Max(), around.Max())) : around;
  }
  if (!drawn) return std::nullopt;
  return RigToNode().Around(*drawn);
}

void SkeletonView::DrawSlots(DrawList& list, int first, int end) const {
  ReadPose();
  const Affine toWorld = RigToWorld();
  for (int slot = first; slot < end; ++slot) {
    const SlotState& state = Slots[slot];
    if (!state.Sprite || state.Sprite->Name == "Empty") continue;
    Rgba color = Color * state.Color * state.Tint;
    color.a *= Math::Clamp01(Pose.Alpha(*Source, slot));
    if (color.a > 0) list.AddSprite(*state.Sprite, toWorld * Pose.Bones[Source->Slots[slot].Bone] * state.Place, color);
  }
}

void SkeletonFrontView::Draw(DrawList& list) {
  const auto whole = GetNode().Get<SkeletonView>();
  if (whole && whole->HasRig()) whole->DrawSlots(list, whole->SplitSlot, static_cast<int>(whole->Data().Slots.size()));
}
