// The backend of a game that has no server: its database and its analytics are files of the profile.

#include <filesystem>
#include <fstream>

#include "engine/services/CloudService.h"
#include "engine/services/GamesService.h"
#include "engine/services/Services.h"
#include "engine/storage/Profile.h"

namespace {

constexpr std::string_view kFile = "cloud";
constexpr std::string_view kEventsFile = "analytics.jsonl", kOlderEventsFile = "analytics.old.jsonl";
// Checked before an event is added, so the file can pass this size by its last event.
constexpr uintmax_t kEventsFileBytes = 64 * 1024;

PerRun<std::optional<CloudUser>> user;

using Path = std::vector<std::string>;

// Nothing for a path that is not the user's.
std::optional<Path> OwnPath(const std::string& path) {
  // For a user with the id "7", "saves/7/slot" is accepted, while "saves/8" and plain "saves" are
  // not. With nobody signed in, every path is refused.
  Path names = Strings::Split(path, '/');
  const bool isWhole = std::find(names.begin(), names.end(), "") == names.end();
  if (!*user || !isWhole || names.size() < 2 || names[1] != (*user)->Id) return {};
  return names;
}

Json* FindNode(Json& root, std::span<const std::string> path) {
  Json* node = &root;
  // Once a name is missing or a node on the way is no object, the pointer stays null for the rest
  // of the path.
  for (const std::string& name : path) node = node && node->IsObject() ? node->Find(name) : nullptr;
  return node;
}

// Creates what is missing on the way and replaces any non-object there. If "saves/7" holds a
// number, making "saves/7/slot" discards that number.
Json& MakeNode(Json& root, const Path& path) {
  Json* node = &root;
  for (const std::string& name : path) {
    if (!node->IsObject()) *node = Json::Object();
    if (!node->Has(name)) node->Set(name, {});
    node = node->Find(name);
  }
  return *node;
}

// Needs a path that is not empty, which OwnPath ensures. The whole tree is loaded, changed and
// written back.
bool Store(const Path& path, const std::optional<std::string>& rawJson) {
  Json root = Services::Load<Json>(kFile);
  if (rawJson) {
    try {
      MakeNode(root, path) = Json::Parse(*rawJson);
    } catch (const JsonError&) {
      // Leaves before the file is written, so text that does not parse changes nothing stored.
      return false;
    }
  } else if (Json* parent = FindNode(root, std::span(path).first(path.size() - 1)); parent && parent->IsObject()) {
    parent->Remove(path.back());
  }
  // Also reached when there was nothing to delete, which then counts as a success if the write
  // does.
  return Services::WriteFile(kFile, root);
}

}  // namespace

namespace CloudService {

void Start(Callback<bool> done) { Services::Answer(Service::Cloud, done); }

void SignIn(std::string authCode, Callback<bool> done) {
  Services::Answer(Service::Cloud, [=](bool reached) {
    // The code is redeemed only if the service was reached, as it is good only once. A failed
    // sign-in leaves an earlier user in place.
    const std::optional<GamesPlayer> player = reached ? GamesService::RedeemAuthCode(authCode) : std::nullopt;
    if (player) user = CloudUser{player->Id, player->DisplayName};
    done(player.has_value());
  });
}

const std::optional<CloudUser>& CurrentUser() { return *user; }

void Read(std::string path, Callback<bool, std::string> done) {
  Services::Answer(Service::Cloud, [=](bool reached) {
    // Judged when the answer comes, so it is the user signed in at that moment who counts, not the
    // one at the call.
    const std::optional<Path> own = OwnPath(path);
    if (!reached || !own) return done(false, {});
    Json root = Services::Load<Json>(kFile);
    const Json* node = FindNode(root, *own);
    // A missing or null node is a success with an empty text; failure means no connection or a
    // path that is not the user's.
    done(true, node && !node->IsNull() ? node->Dump() : "");
  });
}

void Write(std::string path, std::optional<std::string> rawJson, Callback<bool> done) {
  Services::Answer(Service::Cloud, [=](bool reached) {
    const std::optional<Path> own = OwnPath(path);
    // Store must come last, as it dereferences a path that may be empty.
    done(reached && own && Store(*own, rawJson));
  });
}

// The one function there is takes no arguments.
void Call(std::string function, Json, Callback<bool, Json> done) {
  Services::Answer(Service::Cloud, [=](bool reached) {
    if (!reached || function != "Util_GetServerData") return done(false, {});
    // Sent as text inside the "data" member, so the receiver has to parse it a second time.
    const Json data = Json::Object({{"Valid", true}, {"ServerTime", Clock::UtcMs()}});
    done(true, Json::Object({{"data", data.Dump()}}));
  });
}

void LogEvent(std::string_view name, Json parameters) {
  const std::string path = Profile::PathOf(kEventsFile);
  std::error_code error;
  // On failure file_size returns the largest uintmax_t, which would pass the comparison; the check
  // of `error` keeps a file that does not exist yet from being renamed.
  if (std::filesystem::file_size(path, error) >= kEventsFileBytes && !error) {
    std::filesystem::rename(path, Profile::PathOf(kOlderEventsFile), error);
  }
  const Json event = Json::Object({{"time", Clock::UtcMs()}, {"event", name}, {"parameters", std::move(parameters)}});
  // std::endl flushes, so that a failed write already shows in the stream's state when it is
  // tested here.
  if (!(std::ofstream(path, std::ios::app) << event.Dump() << std::endl)) Log::Warning("Could not write {0}", path);
}

}  // namespace CloudService
