/*
 * Keeps a clock as a base time plus the real seconds since that base was taken. The base is the
 * device's time until an answer from the backend has been parsed and replaces it. The SERVER
 * functions read this clock, or the device's while no manager exists, and derive local time and
 * midnights from it.
 */
#include "player/online/Server.h"

#include "player/online/CloudManager.h"

REGISTER_COMPONENT(Server);

namespace {

int64_t Midnight(int64_t ms) {
  constexpr int64_t kDay = 24 * 60 * 60 * 1000;
  // The second remainder keeps times before 1970 right: -1 gives -kDay, the midnight before it,
  // not 0.
  return ms - (ms % kDay + kDay) % kDay;
}

}  // namespace

void ServerData::Describe(Schema<ServerData>& schema) { FIELDS(Valid, ServerTime); }

int64_t Server::Now() const {
  return Data.ServerTime + static_cast<int64_t>((Clock::PreciseRealNow() - StartTime) * 1000);
}

void Server::LoadData(Callback<bool> done) {
  UseDeviceTime();
  const auto onAnswer = [this, done](bool ok, std::string answer) { done(ok && Apply(answer)); };
  CloudManager::Inst()->CallFunctions("Util_GetServerData", {}, {this, onAnswer});
}

bool Server::Apply(const std::string& answer) {
  // Parsed into a copy, so an answer that fails halfway leaves the device's time whole.
  ServerData answered = Data;
  try {
    FromJson(answered, Json::Parse(answer));
  } catch (const JsonError& error) {
    Log::Warning("The server's time is unreadable: {0}", error.what());
    return false;
  }
  Data = answered;
  // Now adds the time since StartTime to the base, so the two must change together.
  StartTime = Clock::PreciseRealNow();
  Initialized = true;
  return true;
}

void Server::UseDeviceTime() {
  Data = {.Valid = false, .ServerTime = Clock::UtcMs()};
  StartTime = Clock::PreciseRealNow();
}

// Reading the clock never makes the manager: without one it is the device's time all the same.
ServerData SERVER::Data() { return Server::IsValid() ? Server::Inst()->Data : ServerData{false, Clock::UtcMs()}; }

int64_t SERVER::UtcNow() { return Server::IsValid() ? Server::Inst()->Now() : Clock::UtcMs(); }

int64_t SERVER::Now() {
  const int64_t utc = UtcNow();
  return utc + Clock::LocalOffsetMs(utc);
}

int64_t SERVER::UtcToday() { return Midnight(UtcNow()); }

int64_t SERVER::Today() { return Midnight(Now()); }
