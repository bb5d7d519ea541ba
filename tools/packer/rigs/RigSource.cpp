/*
 * Compiles a rig in stages, each of which looks up names in what the earlier ones put into the
 * Rig: bones, constraints, slots, then skins and clips. Bones are kept parents first, and the
 * checks on constraints compare bone indices on that ground. Faults are reported on the Json value
 * that holds them. The matching and list helpers at the end also serve the skins.
 */
#include "packer/rigs/RigSource.h"

#include <fnmatch.h>

#include "engine/render/SpriteDef.h"

namespace {

// While ReadBones runs, this sees only the bones read so far, so a parent's index is lower than
// its child's.
int BoneNamed(const Rig& rig, const Json& name) {
  const int bone = rig.FindBone(name.ToText());
  if (bone < 0) name.Reject(Format("unknown bone \"{0}\" (a bone must come before its children)", name.ToText()));
  return bone;
}

// The source gives places from one common origin, while a bone keeps its offset from its parent.
// With a parent at (10, 20), a child at (10, 50) and `pixel` 0.01, the child's offset is (0, 0.3).
void ReadBones(Rig& rig, const Json& bones, float pixel) {
  std::vector<Vec2> places;
  for (const auto& [name, json] : bones.Members()) {
    json.AllowOnly({"parent", "at"});
    // Only the first bone may go without a parent, which makes bone 0 the single root.
    const int parent = rig.Bones.empty() && !json.Has("parent") ? -1 : BoneNamed(rig, json.Require("parent"));
    const Vec2 origin = parent < 0 ? Vec2() : places[parent];
    // A bone without "at" sits on its parent, with an offset of zero.
    places.push_back(ReadOr(json["at"], origin));
    rig.Bones.push_back({name, parent, (places.back() - origin) * pixel});
  }
}

// The bones that a constraint moves, the one nearest the root last.
std::vector<int> MovedBones(const Rig& rig, const RigConstraint& constraint, const Json& json) {
  std::vector<int> moved{constraint.Bone};
  // Aim and Pin move one bone; Reach also moves its parent and grandparent.
  while (constraint.Type == RigConstraint::Kind::Reach && moved.size() < 3) {
    const RigBone& bone = rig.Bones[moved.back()];
    if (bone.Parent < 0 || bone.At == Vec2()) json.Reject("a limb needs three bones in a row, each at its own place");
    moved.push_back(bone.Parent);
  }
  // Indices fall along the list, so if the root is in it at all, it is the last.
  if (moved.back() == 0) json.Reject("the root cannot be constrained");
  return moved;
}

// The keys present choose the kind. The "aim" branch leaves Type alone and so relies on Aim being
// its default.
RigConstraint ReadConstraint(const Rig& rig, const Json& json) {
  using enum RigConstraint::Kind;
  RigConstraint constraint;
  if (json.Has("aim")) {
    json.AllowOnly({"aim", "at", "from", "mix", "limit"});
    constraint.Bone = BoneNamed(rig, json["aim"]);
    constraint.Target = BoneNamed(rig, json.Require("at"));
    constraint.From = json.Has("from") ? BoneNamed(rig, json["from"]) : constraint.Bone;
  } else if (json.Has("pin")) {
    json.AllowOnly({"pin", "to", "mix"});
    constraint.Type = Pin;
    constraint.Bone = BoneNamed(rig, json["pin"]);
  } else {
    json.AllowOnly({"reach", "to", "bend"});
    constraint.Type = Reach;
    constraint.Bone = BoneNamed(rig, json.Require("reach"));
  }
  if (constraint.Type != Aim) constraint.Target = BoneNamed(rig, json.Require("to"));
  // Read for every kind, because AllowOnly has already refused the keys that do not belong; those
  // values keep their defaults.
  constraint.Mix = ReadOr(json["mix"], constraint.Mix);
  constraint.Limit = std::abs(ReadOr(json["limit"], constraint.Limit));
  // Only the direction of the bend counts: -30 becomes -1.
  constraint.Bend = Math::Sign(ReadOr(json["bend"], constraint.Bend));
  return constraint;
}

// The pose is solved in one pass down the bones, which these rules make possible.
void ReadConstraints(Rig& rig, const Json& constraints) {
  std::set<int> taken;
  for (const auto& [name, json] : constraints.Members()) {
    RigConstraint constraint = ReadConstraint(rig, json);
    constraint.Name = name;
    const std::vector<int> moved = MovedBones(rig, constraint, json);
    // The last moved bone has the lowest index. For a limb of bones 6, 5 and 4, a target of 3
    // passes and 4 does not. From may equal that bone, as it does by default for an aim.
    if (constraint.Target >= moved.back() || constraint.From > moved.back()) {
      json.Reject("a constraint's targets must be listed before the bones that it moves");
    }
    for (const int bone : moved) {
      if (!taken.insert(bone).second) json.Reject(Format("bone \"{0}\" has two constraints", rig.Bones[bone].Name));
    }
    rig.Constraints.push_back(constraint);
  }
}

void ReadSlots(Rig& rig, const Json& slots) {
  for (const auto& [name, json] : slots.Members()) {
    json.AllowOnly(
        {"bone", "sprite", "at", "turn", "scale", "tint", "color", "dye", "hidden", "attachments", "variants"});
    // A visible slot starts with its own name as the third value, the name under which the skins
    // store a slot's sprite. A hidden one starts with an empty name.
    rig.Slots.push_back({name, BoneNamed(rig, json.Require("bone")), ReadOr(json["hidden"], false) ? "" : name,
                         ReadOr(json["color"], Rgba())});
  }
}

}  // namespace

std::span<const Json> OneOrMany(const Json& json) {
  // For a single value the span points at `json` itself, which must therefore outlive it.
  return json.IsList() || json.IsNull() ? std::span(json.Items()) : std::span(&json, 1);
}

bool MatchesAny(std::string_view patterns, const std::string& name) {
  return std::ranges::any_of(Strings::Split(patterns, ' '), [&](const std::string& pattern) {
    // Without flags, "*" also matches "/" and a leading dot, and sets such as "[ab]" work too.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
  });
}

Rig CompileRig(const Json& source, const RigAssets& assets) {
  // "include" is not in the list, so it must be gone by now; ReadWithIncludes removes it.
  source.AllowOnly({"sprites", "scale", "bones", "constraints", "slots", "skins", "variants", "clips"});
  const float pixel = ReadOr(source["scale"], 1.0f) / SpriteDef::PixelsPerUnit;
  Rig rig;
  rig.Sheet = source.Require("sprites").AsText();
  if (!assets.HasSprite(rig.Sheet, "Empty"))
    source["sprites"].Reject("the sheet must exist and have a sprite \"Empty\"");
  ReadBones(rig, source.Require("bones"), pixel);
  ReadConstraints(rig, source["constraints"]);
  ReadSlots(rig, source["slots"]);
  rig.Prepare();
  CompileSkins(rig, source, assets, pixel);
  CompileClips(rig, source["clips"], assets, pixel);
  // Again, for what the clips add: the slots that they show attachments on.
  rig.Prepare();
  return rig;
}
