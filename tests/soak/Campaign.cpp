// The campaign played by its bot from a new profile, one seed a run of the test program, each with its table.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "soak/Soak.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A run's own processor time, which the machine's load hardly changes: well over what the longest seed takes under the
// sanitizers (seed 2, 37 minutes on one machine of 15 cores, and machines of the same kind run single threads up to
// twice as slowly), short of for ever. The wall bound stops a run that waits for ever, at any load.
constexpr std::chrono::minutes kProcessorBound{120}, kWallBound{150};

// What the process has run on all its threads so far; 0 once it cannot be read.
double ProcessorSeconds(pid_t process) {
  std::ifstream in(Format("/proc/{0}/stat", process));
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  const size_t name = stat.rfind(')');
  if (name == std::string::npos) return 0;
  // After the name: the state, then 10 more fields before the user and system times, in clock ticks.
  std::istringstream fields(stat.substr(name + 1));
  std::string skipped;
  for (int field = 0; field < 11; ++field) fields >> skipped;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / double(sysconf(_SC_CLK_TCK));
}

// Its figures: the totals line and where the route ended, from the table the run left.
std::string Summary(const fs::path& table) {
  std::ifstream in(table);
  std::string line, total, end = "to the ending";
  int missions = 0;
  while (std::getline(in, line)) {
    if (line.starts_with("all ")) {
      total = line;
    } else if (line.starts_with("route ends before ") || line.starts_with("failed: ")) {
      end = line;
    } else if (line.starts_with("M") || line.starts_with("WM")) {
      ++missions;
    }
  }
  if (total.empty()) return "no table";
  std::istringstream words(total.substr(4));
  double minutes = 0, night = 0, played = 0;
  int falls = 0, nightFalls = 0, overs = 0, tries = 0;
  words >> minutes >> night >> falls >> nightFalls >> overs >> tries >> played;
  return Format(
      "{0} missions in {1:F1} game min ({2:F1} at night), {3:F1} min played, {4} falls ({5} at night), {6} game overs, "
      "{7}",
      missions, minutes, night, played, falls, nightFalls, overs, end);
}

}  // namespace

namespace Soak {

bool RunCampaign(uint64_t seed, const fs::path& saveTo, const fs::path& log, const std::string& until, bool optimised) {
  std::vector<std::string> settings = {Format("DUSKWARD_CAMPAIGN_SEED={0}", seed)};
  if (!saveTo.empty()) settings.push_back("DUSKWARD_CAMPAIGN_SAVE=" + saveTo.string());
  if (!until.empty()) settings.push_back("DUSKWARD_CAMPAIGN_UNTIL=" + until);
  return RunTests("CampaignBot.*", std::move(settings), log, optimised);
}

bool RunTests(const std::string& tests, std::vector<std::string> settings, const fs::path& log, bool optimised) {
  fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  if (optimised) folder = folder.parent_path() / "release";
  const std::string program = (folder / "duskward_tests").string(), filter = "--gtest_filter=" + tests,
                    quiet = "--gtest_brief=1";
  for (char** e = environ; *e; ++e) {
    if (!std::string_view(*e).starts_with("DUSKWARD_CAMPAIGN_")) settings.emplace_back(*e);
  }
  std::vector<char*> env, argv = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                                  const_cast<char*>(quiet.c_str()), nullptr};
  for (std::string& setting : settings) env.push_back(setting.data());
  env.push_back(nullptr);
  // Its own output goes to the log, so that the figure lines stand alone.
  posix_spawn_file_actions_t output;
  posix_spawn_file_actions_init(&output);
  posix_spawn_file_actions_addopen(&output, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&output, 1, 2);
  pid_t child = 0;
  std::fflush(stdout);
  const int started = posix_spawn(&child, program.c_str(), &output, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&output);
  if (started != 0) throw std::runtime_error("cannot start " + program);
  // The bot bounds its own tries and road in game time; this is the last word, for a run that hangs outside them.
  int status = 0;
  const auto started_at = std::chrono::steady_clock::now();
  while (waitpid(child, &status, WNOHANG) == 0) {
    const bool overWall = std::chrono::steady_clock::now() - started_at > kWallBound;
    if (overWall || ProcessorSeconds(child) > std::chrono::seconds(kProcessorBound).count()) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      std::ofstream(log, std::ios::app) << (overWall ? Format("\nstopped after {0} minutes of wall time\n",
                                                              kWallBound.count())
                                                     : Format("\nstopped after {0} minutes of processor time\n",
                                                              kProcessorBound.count()));
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int Campaign(const std::vector<uint64_t>& seeds) {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  int failures = 0;
  // Each seed is a process of its own, and under the sanitizers one takes most of the bound: they play side by side.
  struct Run {
    bool Passed = false;
    double Wall = 0;
  };
  std::vector<std::future<Run>> runs;
  for (const uint64_t seed : seeds) {
    const fs::path table = folder / "campaign" / Format("seed-{0}.txt", seed);
    fs::remove(table);
    runs.push_back(std::async(std::launch::async, [seed, log = folder / Format("soak-campaign-{0}.log", seed)] {
      const auto started = std::chrono::steady_clock::now();
      const bool passed = RunCampaign(seed, {}, log, {});
      return Run{passed, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()};
    }));
  }
  for (size_t i = 0; i < seeds.size(); ++i) {
    const uint64_t seed = seeds[i];
    const fs::path table = folder / "campaign" / Format("seed-{0}.txt", seed);
    const fs::path log = folder / Format("soak-campaign-{0}.log", seed);
    const auto [passed, wall] = runs[i].get();
    failures += !passed;
    std::printf("campaign seed %llu: %s, %.0f s of wall time%s\n", static_cast<unsigned long long>(seed),
                Summary(table).c_str(), wall, passed ? "" : ", FAILED");
    if (!passed) {
      std::printf("  see %s; repeat with: DUSKWARD_CAMPAIGN_SEED=%llu %s/duskward_tests --gtest_filter=CampaignBot.*\n",
                  log.c_str(), static_cast<unsigned long long>(seed), folder.c_str());
    }
    std::fflush(stdout);
  }
  // The road's nights, stood in three chapters' zones by day and after dark. They measure play, which the
  // sanitizers do not change but slow sevenfold, and the seeds above have played the road under them: the optimised
  // build stands them.
  {
    const fs::path log = folder / "soak-campaign-nights.log";
    const auto started = std::chrono::steady_clock::now();
    const bool passed = RunTests("CampaignNights.*", {"DUSKWARD_NIGHTS=1"}, log, true);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    failures += !passed;
    std::string figures = "no figures";
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("all: ")) figures = line.substr(5);
    }
    std::printf("campaign nights: %s, %.0f s of wall time%s\n", figures.c_str(), wall, passed ? "" : ", FAILED");
    if (!passed) std::printf("  see %s\n", log.c_str());
    std::fflush(stdout);
  }
  // The far road's chapters, each from a start granted as the road before it leaves one.
  {
    const fs::path log = folder / "soak-campaign-chapters.log";
    const auto started = std::chrono::steady_clock::now();
    const bool passed = RunTests("CampaignChapters.*", {"DUSKWARD_CHAPTERS=1"}, log, true);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    failures += !passed;
    int done = 0;
    std::vector<std::string> failed;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      // The brief output gives the passed in its totals, and names each failure.
      if (line.starts_with("[  PASSED  ] ")) done = std::atoi(line.c_str() + 13);
      if (line.starts_with("[  FAILED  ] CampaignChapters.") && line.find(" (") != line.npos) {
        failed.push_back(line.substr(30, line.find(" (") - 30));
      }
    }
    std::printf("campaign chapters: %d played to their end, %zu failed%s%s, %.0f s of wall time\n", done, failed.size(),
                failed.empty() ? "" : ": ", Strings::Join(failed, ", ").c_str(), wall);
    if (!passed) std::printf("  see %s\n", log.c_str());
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace Soak
