/*
 * Requests a small JSON document when the component wakes and compares the version it names with
 * the running app's. The answer and the flag that the request has ended live outside the
 * component, so one made later in the run does not ask again. StoreHelper opens the store page.
 */
#include "player/online/VersionChecker.h"

#include "engine/services/Web.h"
#include "engine/storage/Settings.h"
#include "engine/system/Device.h"

REGISTER_COMPONENT(VersionChecker);

namespace {

constexpr double kTimeout = 3;  // seconds

struct VersionData {
  static void Describe(Schema<VersionData>& schema) { FIELDS(aos); }

  std::string aos;
};

PerRun<VersionData> published;
PerRun<bool> isChecked;

void OnAnswer(bool ok, std::string body) {
  // Set before the checks, so a failed request or a damaged document ends the wait too.
  isChecked = true;
  if (!ok || body.empty()) return;
  try {
    FromJson(*published, Json::Parse(body));
  } catch (const JsonError& error) {
    Log::Warning("The version document is unreadable: {0}", error.what());
  }
}

}  // namespace

void VersionChecker::Describe(Schema<VersionChecker>& schema) {
  schema.Inherit<Component>();
  FIELDS(VersionURI);
}

void VersionChecker::OnAwake() {
  if (!VersionChecked()) Web::Get(VersionURI, kTimeout, OnAnswer);
}

bool VersionChecker::VersionChecked() { return *isChecked; }

std::string VersionChecker::Version() {
  return published->aos.empty() ? std::string(Device::AppVersion()) : published->aos;
}

// With no published version known the app is compared with itself, which gives false.
bool VersionChecker::CheckVersion() { return IsNewer(Version(), Device::AppVersion()); }

// Parts compare as numbers, so 1.10 is newer than 1.9. One that does not parse counts as 0, and
// 1.2.1 is not newer than 1.2, since their shared parts are equal.
bool VersionChecker::IsNewer(std::string_view version, std::string_view than) {
  const std::vector<std::string> left = Strings::Split(version, '.'), right = Strings::Split(than, '.');
  for (size_t i = 0; i < std::min(left.size(), right.size()); ++i) {
    const int64_t a = Strings::ParseInteger(left[i]).value_or(0), b = Strings::ParseInteger(right[i]).value_or(0);
    if (a != b) return a > b;
  }
  return false;
}

std::string StoreHelper::AppId() { return Settings::Text("Services.AppId"); }

void StoreHelper::OpenStore(const std::string& appId) {
  Device::OpenAddress(Format("market://details?id={0}", appId.empty() ? AppId() : appId));
}
