/*
 * Looks up sounds by path in an index that is read from a JSON file of lengths on first use and
 * then kept. No audio is loaded here; Mixer does that when a clip is prepared.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/Mixer.h"
#include "engine/storage/Resources.h"

namespace {

using ClipIndex = std::map<std::string, Shared<const SoundClip>, std::less<>>;

PerRun<std::optional<ClipIndex>> Loaded;

const ClipIndex& Clips() {
  if (*Loaded) return **Loaded;
  const Json lengths = Json::Parse(Resources::Read(SoundClip::IndexPath, "json").value_or("{}"));
  ClipIndex& clips = Loaded->emplace();
  for (const auto& [path, length] : lengths.Members()) {
    // The name is what follows the last slash, so "ui/click" gives "click". Without a slash,
    // rfind's npos plus 1 wraps to 0 and the whole path is kept.
    clips[path] = MakeShared<SoundClip>(path, path.substr(path.rfind('/') + 1), length.AsFloat());
  }
  return clips;
}

}  // namespace

Shared<const SoundClip> SoundClip::Find(std::string_view path) {
  const auto found = Clips().find(path);
  return found == Clips().end() ? nullptr : found->second;
}

std::vector<Shared<const SoundClip>> SoundClip::FindAll(std::string_view folder) {
  std::string prefix(folder);
  // The added slash keeps "ui" from matching "uikit/tap". An empty folder matches every clip.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<Shared<const SoundClip>> found;
  for (const auto& [path, clip] : Clips()) {
    if (path.starts_with(prefix)) found.push_back(clip);
  }
  return found;
}

void SoundClip::Unload() const { Mixer::Unload(*this); }

void Codec<Shared<const SoundClip>>::Read(Shared<const SoundClip>& clip, const Json& json, const ReadContext&) {
  clip = SoundClip::Find(json.AsText());
  if (!clip) json.Reject(Format("there is no sound \"{0}\"", json.AsText()));
}
