#pragma once

#include <filesystem>

#include "engine/Core.h"

// One run of the packer: where the sources are, where the pack goes, and what has gone wrong so far.
class Pack {
 public:
  using Path = std::filesystem::path;

  Pack(Path sources, Path output, Path cache);

  // The files with that extension (".yaml") under a folder of the sources, at any depth, sorted.
  std::vector<Path> Sources(std::string_view folder, std::string_view extension) const;
  // A source's path below `folder`, without its extension: "UI/Windows/UIWindowPause".
  std::string NameOf(const Path& source, std::string_view folder) const;

  // Writes the resource "<path>.<kind>" unless it is unchanged. What no step writes is deleted from the pack.
  void Write(std::string_view path, std::string_view kind, std::string_view bytes);
  // The result of slow work, made only when no run has yet seen this `key`, which must hold all its inputs.
  std::string Cached(std::string_view key, const std::function<std::string()>& make);
  // Runs job(0) to job(count - 1) on all cores, with a progress line. Write, Cached and Error may be used there.
  void InParallel(std::string_view label, size_t count, const std::function<void(size_t)>& job);

  // Packing goes on, to find more, and then fails.
  void Error(std::string message);
  void Error(const Json& where, std::string_view message);
  // Turns whatever `work` throws into an error.
  void Try(const std::function<void()>& work);
  const std::vector<std::string>& Errors() const { return Problems; }

  // Runs the registered steps and completes the pack.
  void RunSteps();
  // Runs the registered checks on the finished pack.
  void RunChecks();

  const Path SourceFolder, OutputFolder, CacheFolder;

 private:
  void Finish();

  std::vector<std::string> Problems;
  std::map<std::string, size_t> Written;
};

// Throws std::runtime_error when it cannot be read.
std::string ReadFile(const Pack::Path& file);
// Plain scalars become null, booleans and numbers where they look like them; quoted ones stay text. Anchors and
// "<<" merges work. Throws JsonError, also for a repeated key.
Json ReadYaml(const Pack::Path& file);
Json ParseYaml(const std::string& text, const std::string& fileName);

// A static one of these adds a step to the packer. Steps run in rising order, and each can read through Resources
// what the earlier ones wrote: settings 0, art 10, fonts 15, sound 20, rigs 30, tables 40, maps 50, templates 90.
struct PackStep {
  PackStep(int order, const char* name, void (*run)(Pack&));
};

// A static one of these adds a check across the finished pack, run by `duskward_pack --check`.
struct PackCheck {
  PackCheck(const char* name, void (*run)(Pack&));
};
