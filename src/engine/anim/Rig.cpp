/*
 * Reads rigs from JSON resources, keeps each one by path for reuse, and finds their parts by name
 * with linear searches. Load parses the text and then runs Prepare, which derives the setup pose
 * and the lookup tables, before the rig is shared as const. Inside Prepare the order matters: the
 * constraint table is filled first, because the waiting flags and the needs are worked out from
 * it.
 */
#include "engine/anim/Rig.h"

#include "engine/storage/Resources.h"

namespace {

PerRun<std::map<std::string, Shared<const Rig>, std::less<>>> Loaded;

template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &T::Name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T>
Shared<const T> Named(const std::vector<Shared<T>>& list, std::string_view name) {
  const auto found = std::ranges::find_if(list, [&](const Shared<T>& item) { return item->Name == name; });
  return found == list.end() ? nullptr : *found;
}

}  // namespace

// The pointer leads into Entries, so it holds only until an entry is added.
const RigAttachment* RigSkin::Find(int slot, std::string_view name) const {
  for (const RigAttachment& entry : Entries) {
    if (entry.Slot == slot && entry.Name == name) return &entry;
  }
  return nullptr;
}

void RigSkin::Set(const RigAttachment& attachment) {
  if (const RigAttachment* old = Find(attachment.Slot, attachment.Name)) {
    // The pointer's distance from the start of Entries gives the index of the entry to overwrite.
    Entries[old - Entries.data()] = attachment;
  } else {
    Entries.push_back(attachment);
  }
}

void RigSkin::Add(const RigSkin& other) {
  for (const RigAttachment& entry : other.Entries) Set(entry);
}

Shared<const Rig> Rig::Load(std::string_view path) {
  if (const auto found = Loaded->find(path); found != Loaded->end()) return found->second;
  const auto text = Resources::Read(path, "rig");
  // Nothing is stored for a path without a rig, so the next call reads it again.
  if (!text) return {};
  const auto rig = MakeShared<Rig>();
  FromJson(*rig, Json::Parse(*text));
  rig->Prepare();
  return Loaded->emplace(path, rig).first->second;
}

int Rig::FindBone(std::string_view name) const { return IndexOf(Bones, name); }
int Rig::FindSlot(std::string_view name) const { return IndexOf(Slots, name); }
Shared<const RigSkin> Rig::FindSkin(std::string_view name) const { return Named(Skins, name); }
Shared<const RigClip> Rig::FindClip(std::string_view name) const { return Named(Clips, name); }

void Rig::Prepare() {
  // One past the last alpha is the size of the whole pose: 2 bones, 1 constraint and 3 slots take
  // 2 * 5 + 1 + 3 = 14 numbers. The 1s remain for scales and alphas.
  SetupPose.assign(AlphaChannel(static_cast<int>(Slots.size())), 1);
  for (int bone = 0; bone < BoneCount(); ++bone) {
    SetupPose[Channel(Turn, bone)] = 0;
    SetupPose[Channel(X, bone)] = Bones[bone].At.x;
    SetupPose[Channel(Y, bone)] = Bones[bone].At.y;
  }
  ConstraintAt.assign(Bones.size(), Free);
  for (int i = 0; i < std::ssize(Constraints); ++i) {
    SetupPose[MixChannel(i)] = Constraints[i].Mix;
    int bone = Constraints[i].Bone;
    // For a limb of bones 3, 4 and 5 with Bone 5, this marks 5 and 4 as InLimb and leaves the
    // constraint at 3. A missing parent makes at() throw.
    for (int joints = Constraints[i].Type == RigConstraint::Kind::Reach ? 2 : 0; joints > 0; --joints) {
      ConstraintAt.at(bone) = InLimb;
      bone = Bones[bone].Parent;
    }
    ConstraintAt.at(bone) = i;
  }
  MayWait.assign(Bones.size(), 1);
  for (int bone = 0; bone < BoneCount(); ++bone) {
    if (Bones[bone].Parent >= 0) MayWait.at(Bones[bone].Parent) = 0;
    if (ConstraintAt[bone] != Free) MayWait[bone] = 0;
  }
  for (const RigConstraint& constraint : Constraints) {
    for (const int bone : {constraint.Bone, constraint.Target, constraint.From}) {
      if (bone >= 0 && bone < BoneCount()) MayWait[bone] = 0;
    }
  }

  // A bone needs its parent, and a constraint solved at it what it reads; a limb's joints are solved at its first bone,
  // which is their parent or grandparent. Only earlier bones are read, so one pass in order gives each its whole need.
  const auto bit = [](int bone) { return bone >= 0 && bone < 64 ? uint64_t{1} << bone : 0; };
  Needs.assign(Bones.size(), 0);
  AlwaysSolved = 0;
  for (int bone = 0; bone < BoneCount(); ++bone) {
    // Bone 2 with parent 0, pinned to bone 1, also a child of 0, gets 4 | 1 | 3 = 7.
    uint64_t& needs = Needs[bone];
    needs = bit(bone);
    if (const int parent = Bones[bone].Parent; parent >= 0) needs |= Needs.at(parent);
    if (ConstraintAt[bone] < 0) continue;
    const RigConstraint& constraint = Constraints[ConstraintAt[bone]];
    for (const int read : {constraint.Target, constraint.From}) {
      if (read < 0 || read >= BoneCount()) continue;
      if (read >= bone) AlwaysSolved = ~uint64_t{0};
      needs |= Needs[read];
    }
  }
  // These bones have no bit to be asked for by, so what they read must always be there.
  for (int bone = 64; bone < BoneCount(); ++bone) AlwaysSolved |= Needs[bone];

  KeyedPlace.assign(Slots.size(), -1);
  for (const Shared<RigClip>& clip : Clips) {
    for (const RigClip::Showing& showing : clip->Showings) {
      // Zero only marks the slot here; the loop below numbers it. With slots 1 and 3 of four
      // marked, KeyedPlace becomes -1, 0, -1, 1.
      if (showing.Slot >= 0 && showing.Slot < std::ssize(Slots)) KeyedPlace[showing.Slot] = 0;
    }
  }
  KeyedSlots.clear();
  for (int slot = 0; slot < std::ssize(Slots); ++slot) {
    if (KeyedPlace[slot] < 0) continue;
    KeyedPlace[slot] = static_cast<int>(KeyedSlots.size());
    KeyedSlots.push_back(slot);
  }
}
