#pragma once

#include "engine/Core.h"

// The platform's online services. Each has one header, and a provider behind it that can be swapped; those built here
// are local and keep their state in the profile. Every answer comes on the main thread, at the start of a later frame.
enum class Service { Cloud, Games, Store, Adverts, Web };

// What can be made to go wrong with a service, besides the device being offline. Stalled answers wait until the fault
// is lifted.
enum class ServiceFault { None, Fail, Stall };

namespace Services {

void SetFault(Service service, ServiceFault fault);
ServiceFault FaultOf(Service service);

// For the frame loop.
void Update();

// The rest is for providers.

// Online, and without a fault.
bool IsReachable(Service service);
// Calls `step` in every frame from the next on, until it gives true.
void Poll(std::function<bool()> step);
// Calls `answer` once, after that many real seconds, with whether the service could be reached.
void Answer(Service service, std::function<void(bool reached)> answer, double delay = 0);

// Hands a provider's file to `read`, if there is one. A damaged file is set aside, and gives false.
bool ReadFile(std::string_view name, const std::function<void(const Json&)>& read);
bool WriteFile(std::string_view name, const Json& json);

// A described record from its file; a fresh one when the file is absent or damaged.
template <class Record>
Record Load(std::string_view name) {
  Record record;
  return ReadFile(name, [&](const Json& json) { FromJson(record, json); }) ? record : Record();
}

}  // namespace Services
