/*
 * Runs the queue that the local providers answer through, and reads and writes their files. Poll
 * adds a step, Answer wraps a callback in one that waits for its time and for a stall to end, and
 * Update runs the steps in order and keeps those that are not over. Faults are looked up when an
 * answer falls due, so they also reach requests already made.
 */
#include "engine/services/Services.h"

#include "engine/storage/Profile.h"
#include "engine/system/Device.h"

namespace {

PerRun<std::map<Service, ServiceFault>> faults;
PerRun<std::vector<std::function<bool()>>> steps;

std::string FileOf(std::string_view name) { return Format("services/{0}.json", name); }

}  // namespace

namespace Services {

void SetFault(Service service, ServiceFault fault) { (*faults)[service] = fault; }

ServiceFault FaultOf(Service service) { return (*faults)[service]; }

bool IsReachable(Service service) {
  return Device::Reachability() != Device::Network::None && FaultOf(service) == ServiceFault::None;
}

void Update() {
  std::vector<std::function<bool()>> waiting;
  // The list is emptied before the steps run, since a step may call Poll; what it adds waits for
  // the next Update.
  for (auto& step : std::exchange(*steps, {})) {
    // Stays true if the step throws, so a failing step is dropped instead of running in every
    // frame.
    bool isOver = true;
    Guard(nullptr, "a service", [&] { isOver = step(); });
    if (!isOver) waiting.push_back(std::move(step));
  }
  // Before those that were asked for just now, so that answers keep the order of their requests.
  steps->insert(steps->begin(), waiting.begin(), waiting.end());
}

void Poll(std::function<bool()> step) { steps->push_back(std::move(step)); }

void Answer(Service service, std::function<void(bool reached)> answer, double delay) {
  Poll([service, answer = std::move(answer), due = Clock::PreciseRealNow() + delay] {
    if (Clock::PreciseRealNow() < due || FaultOf(service) == ServiceFault::Stall) return false;
    answer(IsReachable(service));
    return true;
  });
}

bool ReadFile(std::string_view name, const std::function<void(const Json&)>& read) {
  const std::string file = FileOf(name);
  const std::optional<std::string> text = Profile::Read(file);
  if (!text) return false;
  // Covers `read` as well, so a JsonError from filling a record also sets the file aside.
  try {
    read(Json::Parse(*text));
    return true;
  } catch (const JsonError&) {
    // The error may quote the file, which can hold tokens.
    Log::Warning("{0} is damaged, and was set aside as {1}", file, Profile::SetAside(file));
    return false;
  }
}

bool WriteFile(std::string_view name, const Json& json) { return Profile::Write(FileOf(name), json.Dump()); }

}  // namespace Services
