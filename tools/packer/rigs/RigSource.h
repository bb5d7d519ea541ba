#pragma once

#include "engine/anim/Rig.h"

// What a rig may name outside itself.
struct RigAssets {
  std::function<bool(const std::string& sheet, const std::string& sprite)> HasSprite;
  std::function<bool(const std::string& name)> HasSound;
};

// Turns a rig's source (docs/rigs.md), its includes already merged in, into what the game loads. Throws JsonError, with
// file and line, at the first fault.
Rig CompileRig(const Json& source, const RigAssets& assets);

// The stages of CompileRig after the bones, constraints and slots. `pixel` is world units for each pixel of the source.
void CompileSkins(Rig& rig, const Json& source, const RigAssets& assets, float pixel);
void CompileClips(Rig& rig, const Json& clips, const RigAssets& assets, float pixel);

// A single value stands for a list of one, and null for none.
std::span<const Json> OneOrMany(const Json& json);
// Names that start with "_" are only there to be used by others, and are not packed.
inline bool IsFragment(std::string_view name) { return name.starts_with('_'); }
// Whether a name fits any of the blank-separated patterns, in which "*" and "?" are wildcards.
bool MatchesAny(std::string_view patterns, const std::string& name);

template <class T>
T ReadOr(const Json& json, T fallback) {
  FromJson(fallback, json, {.IsSource = true});
  return fallback;
}

// The indices of the items that the patterns name. A pattern that names none is an error at `where`.
template <class T>
std::vector<int> Select(const std::vector<T>& items, std::string_view patterns, const Json& where, const char* kind) {
  std::vector<int> chosen;
  for (const std::string& pattern : Strings::Split(patterns, ' ')) {
    const size_t before = chosen.size();
    for (int i = 0; i < std::ssize(items); ++i) {
      if (MatchesAny(pattern, items[i].Name)) chosen.push_back(i);
    }
    if (chosen.size() == before) where.Reject(Format("unknown {0} \"{1}\"", kind, pattern));
  }
  return chosen;
}

// The named entries of one section, each worked out once, on demand, so that they can use one another in any order.
template <class T>
class Definitions {
 public:
  Definitions(const Json& section, const char* kind, std::function<T(const Json&)> read)
      : Section(section), Kind(kind), Read(std::move(read)) {}

  const T& Get(const std::string& name, const Json& where) {
    const Json* source = Section.Find(name);
    if (!source) where.Reject(Format("unknown {0} \"{1}\"", Kind, name));
    const auto [entry, isNew] = Done.try_emplace(name);
    if (isNew) entry->second = Read(*source);
    if (!entry->second) where.Reject(Format("{0} \"{1}\" uses itself", Kind, name));
    return *entry->second;
  }

 private:
  const Json& Section;
  const char* Kind;
  std::function<T(const Json&)> Read;
  std::map<std::string, std::optional<T>> Done;
};
