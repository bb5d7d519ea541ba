/*
 * Carries out a run of the packer. Static PackStep and PackCheck objects register functions before
 * main, and RunSteps and RunChecks call them in order. Steps pass their results to Write, which
 * records each name; once all steps have passed without a problem, Finish deletes what was not
 * recorded and writes the manifest. Failures gather in Problems through Try and Error, so one run
 * can report many.
 */
#include "packer/Pack.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/storage/Resources.h"

namespace fs = std::filesystem;

namespace {

struct Task {
  int Order;
  std::string Name;
  void (*Run)(Pack&);
  // The set treats an equal order and name as the same task and drops the second, so names must
  // differ within an order. Checks all have order 0 and so run by name.
  bool operator<(const Task& other) const { return std::tie(Order, Name) < std::tie(other.Order, other.Name); }
};

std::set<Task>& Steps() {
  // Built on first use, since the static objects that register here may be constructed before this
  // file's own statics.
  static std::set<Task> steps;
  return steps;
}

std::set<Task>& Checks() {
  static std::set<Task> checks;
  return checks;
}

// Guards Written and Problems while jobs run in parallel. It is not recursive, so Error must not
// be called with it held.
std::mutex lock;

// Through a rename, so that another packer sharing the cache never sees half a file.
void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The thread's id keeps two writers of one file off each other's draft, and a draft beside its
  // target lets the rename stay within one file system.
  const fs::path draft = Format("{0}.{1}.draft", file.string(), gettid());
  // The flush brings a failed write to light here, and the stream is closed before the rename.
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error("cannot write " + file.string());
  }
  fs::rename(draft, file);
}

std::string Digest(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::string text;
  for (const unsigned char byte : digest) text += FormatValue(byte, "X2");
  return text;
}

}  // namespace

PackStep::PackStep(int order, const char* name, void (*run)(Pack&)) { Steps().insert({order, name, run}); }
PackCheck::PackCheck(const char* name, void (*run)(Pack&)) { Checks().insert({0, name, run}); }

std::string ReadFile(const Pack::Path& file) {
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  // An empty file gives an empty string: the inserter then sets only the failure flag of the
  // temporary stream.
  return (std::ostringstream() << stream.rdbuf()).str();
}

Pack::Pack(Path sources, Path output, Path cache)
    : SourceFolder(std::move(sources)), OutputFolder(std::move(output)), CacheFolder(std::move(cache)) {}

std::vector<Pack::Path> Pack::Sources(std::string_view folder, std::string_view extension) const {
  std::vector<Path> files;
  // With an error code, a missing folder yields no files instead of an exception.
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(SourceFolder / folder, absent)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes runs alike.
  std::ranges::sort(files);
  return files;
}

std::string Pack::NameOf(const Path& source, std::string_view folder) const {
  return source.lexically_relative(SourceFolder / folder).replace_extension().generic_string();
}

void Pack::Write(std::string_view path, std::string_view kind, std::string_view bytes) {
  const std::string name = Format("{0}.{1}", path, kind);
  // The name is recorded even if the file proves unchanged, or Finish would delete it. The lock
  // ends with this statement, also on the throw, so Try can then report through Error.
  if (const std::scoped_lock guard(lock); !Written.emplace(name, bytes.size()).second) {
    throw std::runtime_error("two sources make " + name);
  }
  const Path file = OutputFolder / name;
  if (!fs::exists(file) || ReadFile(file) != bytes) WriteFile(file, bytes);
}

std::string Pack::Cached(std::string_view key, const std::function<std::string()>& make) {
  // The digest makes a key of any length or content a valid file name. A changed key leads to a
  // new file and leaves the old one in place.
  const Path file = CacheFolder / Digest(key);
  if (fs::exists(file)) return ReadFile(file);
  const std::string made = make();
  WriteFile(file, made);
  return made;
}

void Pack::InParallel(std::string_view label, size_t count, const std::function<void(size_t)>& job) {
  const bool showsProgress = isatty(STDOUT_FILENO) && count > 0;
  std::atomic<size_t> next = 0, done = 0;
  const auto work = [&] {
    // Each worker claims the next index atomically, so no job runs twice.
    for (size_t index; (index = next++) < count;) {
      // An exception that left a thread would end the whole program.
      Try([&] { job(index); });
      if (!showsProgress) continue;
      std::fputs(Format("\r\033[KPacking {0}: {1} of {2}", label, ++done, count).c_str(), stdout);
      std::fflush(stdout);
    }
  };
  // The core count may be reported as 0, hence at least one; with no jobs, no thread starts.
  std::vector<std::thread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) worker = std::thread(work);
  for (auto& worker : workers) worker.join();
  if (showsProgress) std::fputs("\r\033[K", stdout);
}

void Pack::Error(std::string message) {
  const std::scoped_lock guard(lock);
  if (std::ranges::find(Problems, message) == Problems.end()) Problems.push_back(std::move(message));
}

void Pack::Error(const Json& where, std::string_view message) { Error(Format("{0}: {1}", where.Where(), message)); }

void Pack::Try(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Error(error.what());
  }
}

void Pack::RunSteps() {
  fs::create_directories(OutputFolder);
  // The manifest goes first and returns last, so a run that fails leaves a pack without one.
  fs::remove(OutputFolder / Resources::ManifestName);
  Resources::OpenUnchecked(OutputFolder);
  for (const Task& step : Steps()) Try([&] { step.Run(*this); });
  if (Problems.empty()) Finish();
}

void Pack::RunChecks() {
  for (const Task& check : Checks()) Try([&] { check.Run(*this); });
}

void Pack::Finish() {
  // Collected first and removed afterwards, because deleting during the walk could disturb it.
  std::vector<Path> stale;
  for (const auto& entry : fs::recursive_directory_iterator(OutputFolder)) {
    const std::string name = entry.path().lexically_relative(OutputFolder).generic_string();
    if (entry.is_regular_file() && !Written.contains(name)) stale.push_back(entry.path());
  }
  for (const Path& file : stale) fs::remove(file);

  Json manifest = Json::Object();
  for (const auto& [name, size] : Written) manifest.EditMembers().push_back({name, size});
  WriteFile(OutputFolder / Resources::ManifestName, manifest.Dump());
}
