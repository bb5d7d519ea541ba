/*
 * Turns tunes and recipes into jobs, runs these in parallel and writes an index of the clips'
 * lengths. A job is rendered only when the cache has no clip for its fingerprint, but each clip is
 * decoded on every run, for its length and peak. Gathering must be over before the parallel part
 * begins, since the workers refer to jobs by their place in the list.
 */
#include "packer/sound/SoundStep.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundDecoder.h"
#include "packer/Pack.h"
#include "packer/sound/Recipe.h"
#include "packer/sound/Tune.h"

namespace {

// Raise it when the same source is to sound different.
constexpr std::string_view CacheVersion = "sound 1 ";

// One clip to make. Render runs long after the job was gathered, so it has to own copies of all
// that it needs. Length is filled in by Run and stays 0 if that fails before measuring.
struct Job {
  std::string Path;
  std::string Fingerprint;
  std::function<Wave(const Workbench&)> Render;
  float Length = 0;
};

void AddTunes(Pack& pack, std::vector<Job>& jobs) {
  for (const Pack::Path& file : pack.Sources("sounds", ".abc")) {
    const std::string abc = ReadFile(file);
    // The tune's whole text is its fingerprint, so any edit, even to a comment, renders it again.
    jobs.push_back({"Sounds/" + pack.NameOf(file, "sounds"), abc,
                    [=](const Workbench& bench) { return RenderTune(abc, file, bench); }});
  }
}

Job JobFor(const Recipe& recipe, const Pack::Path& folder, const Json& source) {
  return {"Sounds" / folder / recipe.Name, recipe.Fingerprint(), [=](const Workbench& bench) {
            try {
              return recipe.Render(bench);
            } catch (const std::runtime_error& error) {
              // Failures while rendering know nothing of the source, so they are reported again at
              // the recipe's place in its file.
              source.Reject(Format("{0}: {1}", recipe.Name, error.what()));
            }
          }};
}

// Works in two passes: the book must hold the recipes of all files before any is read, as one may
// use another from a different file.
void AddRecipes(Pack& pack, std::vector<Job>& jobs) {
  Recipe::Book book;
  std::map<std::string, Pack::Path> folders;
  for (const Pack::Path& file : pack.Sources("sounds", ".yaml")) {
    pack.Try([&] {
      const Json entries = ReadYaml(file);
      for (const auto& [name, source] : entries.Members()) {
        if (name.empty() || Strings::Contains(name, "/")) source.Reject("a sound's name is one word");
        // The book has no folders, so a name must be unique across all of them.
        if (book.contains(name)) source.Reject(Format("{0} is also at {1}", name, book[name].Where()));
        book[name] = source;
        // Only the folder of the file counts: "click" in sfx/ui.yaml becomes "Sounds/sfx/click".
        folders[name] = Pack::Path(pack.NameOf(file, "sounds")).parent_path();
      }
    });
  }
  for (const auto& [name, source] : book) {
    pack.Try([&] {
      for (const Recipe& recipe : Recipe::Read(name, book)) {
        // Recipes with "_" are still read, so their mistakes are reported, but they make no clip.
        if (!name.starts_with('_')) jobs.push_back(JobFor(recipe, folders[name], source));
      }
    });
  }
}

void Run(Pack& pack, Job& job) {
  std::string clip = pack.Cached(std::string(CacheVersion) + job.Fingerprint, [&] {
    // Made inside the callback, so a clip found in the cache needs no workbench.
    const Workbench bench(pack.CacheFolder);
    return bench.Encode(job.Render(bench));
  });
  pack.Write(job.Path, SoundClip::Kind, clip);
  const SoundDecoder decoder(clip);
  if (!decoder.IsOpen()) throw std::runtime_error(job.Path + " cannot be decoded");
  // 66150 frames at a rate of 44100 give 1.5 seconds.
  job.Length = static_cast<float>(decoder.Frames) / static_cast<float>(decoder.Rate);
  // The recipes leave headroom, but lossy coding can overshoot it, and a clip that reaches full scale crackles.
  if (PeakDecibels(clip) >= 0) throw std::runtime_error(job.Path + " clips: its peak reaches full scale");
}

const PackStep Step(20, "sound", PackSounds);

}  // namespace

float PeakDecibels(std::string clip) {
  SoundDecoder decoder(std::move(clip));
  if (!decoder.IsOpen()) throw std::runtime_error("the clip cannot be decoded");
  int peak = 0;
  // Widened to int first, because the absolute value of -32768 does not fit in 16 bits.
  for (const int16_t sample : decoder.Read(decoder.Frames, false)) peak = std::max(peak, std::abs(int{sample}));
  // Takes in 32768 as well, so the result never rises above 0. Below that, a peak of 16384 gives
  // about -6, and silence gives minus infinity.
  if (peak >= INT16_MAX) return 0;
  return peak > 0 ? 20 * std::log10(static_cast<float>(peak) / INT16_MAX) : -INFINITY;
}

void PackSounds(Pack& pack) {
  std::vector<Job> jobs;
  AddTunes(pack, jobs);  // They take longest, so they start first.
  AddRecipes(pack, jobs);
  std::set<std::string> paths;
  // Two jobs with one path would write the same clip in parallel, so the later is dropped. The
  // book cannot catch every such case: a variant "hit_1" of "hit" may meet a recipe that is itself
  // called "hit_1".
  std::erase_if(jobs, [&](const Job& job) {
    const bool isRepeated = !paths.insert(job.Path).second;
    if (isRepeated) pack.Error(job.Path + " is made twice");
    return isRepeated;
  });

  // Each worker changes only its own job, and the list must not grow or shrink meanwhile.
  pack.InParallel("sound", jobs.size(), [&](size_t i) { pack.Try([&] { Run(pack, jobs[i]); }); });
  Json index = Json::Object();
  for (const Job& job : jobs) index.Set(job.Path, job.Length);
  pack.Write(SoundClip::IndexPath, "json", index.Dump());
}
