/*
 * Passes calls to CloudService and adds what the game needs around them: a test for a signed-in
 * user, a logged event, and paths that contain the user's id. Init comes first, since SetupAuth
 * gives up until the service has been reported available; the user's nodes can be reached once
 * somebody is signed in. The availability flag and the cloud save last read are kept per run,
 * outside the component.
 */
#include "player/online/CloudManager.h"

#include "engine/services/CloudService.h"

REGISTER_COMPONENT(CloudManager);

namespace {

constexpr std::string_view kSaveRoot = "userDatas";

PerRun<bool> activated;
PerRun<std::optional<std::string>> loadedData;

}  // namespace

bool CloudManager::Activated() { return *activated; }

const std::optional<std::string>& CloudManager::LoadedData() { return *loadedData; }

void CloudManager::ClearLoadedData() { loadedData->reset(); }

// The slash is written only between two non-empty parts: "a" and "b" give "a/b", while "a" and ""
// give "a".
std::string CloudManager::CreatePath(std::string_view p1, std::string_view p2) {
  return Format(p1.empty() || p2.empty() ? "{0}{1}" : "{0}/{1}", p1, p2);
}

void CloudManager::Init(Callback<bool> done) {
  // Until the service answers, Activated is false, even when an earlier call had succeeded.
  activated = false;
  CloudService::Start({this, [done](bool isAvailable) {
                         activated = isAvailable;
                         if (!isAvailable) Log::Warning("The cloud backend is not available");
                         done(isAvailable);
                       }});
}

void CloudManager::SetupAuth(std::string authCode, Callback<std::string> done) {
  if (!Activated()) return done({});
  CloudService::SignIn(std::move(authCode), {this, [this, done](bool ok) {
                                               if (!ok) Log::Warning("The cloud sign-in failed");
                                               // Reports whoever is signed in now rather than `ok`,
                                               // so after a failed attempt an earlier user's id can
                                               // still arrive.
                                               done(UserId());
                                             }});
}

bool CloudManager::IsValidUser() const { return CloudService::CurrentUser().has_value(); }

std::string CloudManager::UserId() const { return CloudService::CurrentUser().value_or(CloudUser()).Id; }

std::string CloudManager::DisplayName() const { return CloudService::CurrentUser().value_or(CloudUser()).DisplayName; }

void CloudManager::SetAsync(std::string rawJson, Callback<bool> done) {
  // Empty text is refused, so it can't replace the save in the cloud.
  if (!IsValidUser() || rawJson.empty()) return done(false);
  LogEvent("SetAsync");
  CloudService::Write(UserPath(kSaveRoot, {}), std::move(rawJson), std::move(done));
}

void CloudManager::GetAsync(Callback<bool> done) {
  if (!IsValidUser()) return done(false);
  LogEvent("GetAsync");
  // A failed read leaves the previous LoadedData in place. The result is stored before `done`
  // runs, so the callback can already use it.
  CloudService::Read(UserPath(kSaveRoot, {}), {this, [done](bool ok, std::string snapshot) {
                                                 // With no copy in the cloud there is nothing for the next load to
                                                 // take.
                                                 if (ok)
                                                   loadedData = snapshot.empty() ? std::nullopt
                                                                                 : std::optional(std::move(snapshot));
                                                 done(ok);
                                               }});
}

void CloudManager::GetUserData(std::string_view root, std::string_view path, SnapshotCallback done) {
  if (!IsValidUser()) return done(false, {});
  LogEvent("GetUserData");
  GetData(UserPath(root, path), std::move(done));
}

void CloudManager::SetUserData(std::string_view root, std::string_view path, std::optional<std::string> rawJson,
                               Callback<bool> done) {
  if (!IsValidUser()) return done(false);
  LogEvent("SetUserData");
  CloudService::Write(UserPath(root, path), std::move(rawJson), std::move(done));
}

void CloudManager::GetData(std::string path, SnapshotCallback done) {
  LogEvent("GetData");
  CloudService::Read(std::move(path), std::move(done));
}

void CloudManager::CallFunctions(std::string functionName, Json data, Callback<bool, std::string> done) {
  CloudService::LogEvent("CallFunctions", Json::Object({{"UserId", UserId()}, {"functionName", functionName}}));
  CloudService::Call(std::move(functionName), std::move(data), {this, [done](bool ok, Json answer) {
                                                                  // A failure and a call that answers nothing both end
                                                                  // here with empty text; `ok` tells them apart.
                                                                  // Another answer counts as success only when its
                                                                  // entry "data" is text, so {"data": 5} gives false.
                                                                  if (!ok || answer.IsNull()) return done(ok, {});
                                                                  const bool hasText =
                                                                      answer.IsObject() && answer["data"].IsText();
                                                                  done(hasText, hasText ? answer["data"].AsText() : "");
                                                                }});
}

// With root "userDatas" and user id "42", an empty path gives "userDatas/42" and "x" gives
// "userDatas/42/x".
std::string CloudManager::UserPath(std::string_view root, std::string_view path) const {
  return CreatePath(Format("{0}/{1}", root, UserId()), path);
}

void CloudManager::LogEvent(std::string_view name) const {
  CloudService::LogEvent(name, Json::Object({{"UserId", UserId()}}));
}
