#pragma once

#include "engine/Core.h"

// A sound of the pack, by a path such as "Sounds/sfx/S_Door". Finding one costs nothing: its length comes from an
// index, and its samples are read when it is first heard. Long clips are streamed and never held whole.
struct SoundClip {
  static constexpr std::string_view Kind = "sound";
  // The resource that maps every clip's path to its length.
  static constexpr std::string_view IndexPath = "Sounds/Index";
  static constexpr float LongestUnstreamed = 6;

  // Empty when the pack has no such clip.
  static Shared<const SoundClip> Find(std::string_view path);
  // Every clip under a folder, at any depth, sorted by path.
  static std::vector<Shared<const SoundClip>> FindAll(std::string_view folder);

  // Frees its samples, as soon as nothing plays it. It can still be played again.
  void Unload() const;

  std::string Path;
  std::string Name;  // The last piece of the path.
  float Length = 0;  // Seconds.
};

// Templates name a clip by its path.
template <>
struct Codec<Shared<const SoundClip>> {
  static void Read(Shared<const SoundClip>& clip, const Json& json, const ReadContext& context);
};
