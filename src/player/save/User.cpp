#include "player/save/User.h"

#include "engine/storage/Cipher.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "foundation/tables/DataSecurity.h"
#include "player/UserData.h"
#include "player/online/CloudManager.h"
#include "player/online/Server.h"
#include "player/story/MissionManager.h"

REGISTER_COMPONENT(User);

PerRun<std::optional<double>> User::StartGameTime;

namespace {

// Keeps an unreadable save, exactly as it was stored, where no later save will touch it.
void SetAside(const std::string& stored, std::string_view cause) {
  std::string name;
  for (int number = 1; name.empty() || Profile::Read(name) || !Preferences::Get(name).empty(); ++number) {
    name = Format("unreadable-save-{0}.txt", number);
  }
  // Failing a file of its own, it goes to disk in the very write that replaces it.
  if (!Profile::Write(name, stored)) Preferences::Set(name, stored);
  Log::Warning("The save cannot be read ({0}). It is kept as {1}, and a new game begins.", cause,
               Profile::PathOf(name));
}

void CancelStoryWaits() {
  if (MissionManager::IsValid()) MissionManager::Inst()->CancelWaits();
}

}  // namespace

void User::OnAwake() {
  Manager<User>::instance = this;  // The records use USER while they are set up.
  LoadJson();
}

void User::WhenDestroyed() {
  CancelStoryWaits();
  DontDestroy::WhenDestroyed();
}

void User::StartAnew() {
  Data = MakeShared<UserData>();
  Data->Awake();
}

bool User::LoadJson() {
  CancelStoryWaits();
  IsLoaded = false;
  StartAnew();
  const bool fromCloud = LoadCloudCopy();
  const bool loaded = fromCloud || LoadLocalSave();
  // Play time is what the first save of the run held plus the run's real time, so a reload loses none of it. A cloud
  // copy replaces the game, and so its time too: from its load on, the copy's time goes on counting.
  if (!StartGameTime->has_value()) StartGameTime = Data->TotalPlayTime;
  if (fromCloud) StartGameTime = Data->TotalPlayTime - Clock::PreciseRealNow();
  Data->Init();
  IsLoaded = true;
  SaveData(true);
  return loaded;
}

bool User::LoadCloudCopy() {
  const std::string text = CloudManager::LoadedData().value_or("");
  CloudManager::ClearLoadedData();
  try {
    if (!LoadJson(text)) return false;
  } catch (const JsonError& error) {
    Log::Warning("The cloud save cannot be read ({0}). The local save is used.", error.what());
    StartAnew();
    return false;
  }
  Data->ServerLoadedTime = SERVER::UtcNow();
  CloudManager::Inst()->SetUserData("userDatas", "ServerLoadedTime", std::to_string(Data->ServerLoadedTime));
  return true;
}

bool User::LoadLocalSave() {
  const std::string stored = Preferences::Get(PreferenceKey);
  const DataSecurity security = DataSecurity::FromSettings("Save");
  try {
    return LoadJson(Util::DecryptString(stored, security.Key, security.IV));
  } catch (const CipherError& error) {
    SetAside(stored, error.what());
  } catch (const JsonError& error) {
    SetAside(stored, error.what());
  }
  StartAnew();
  return false;
}

bool User::LoadJson(const std::string& value) {
  if (value.empty()) return false;
  const Json json = Json::Parse(value);
  if (!json.IsObject()) json.Reject("a save is an object");
  FromJson(*Data, json);
  return true;
}

std::string User::SaveJson(bool isLocal, bool force) {
  // Room for what the last save took, and a little more, so the text is not copied as it grows.
  std::string text;
  text.reserve(LastSaveSize + LastSaveSize / 8);
  ToJson(*Data).DumpTo(text);
  LastSaveSize = text.size();
  if (!isLocal) return text;
  if (!IsLoaded) return {};
  const DataSecurity security = DataSecurity::FromSettings("Save");
  std::string ciphered = Util::EncryptString(text, security.Key, security.IV);
  if (ciphered.empty()) return {};  // the previous save stays
  Preferences::Set(PreferenceKey, std::move(ciphered));
  if (force) Preferences::Flush();
  return {};
}

void User::EachFrame() {
  if (Data) Data->Update();
}

void User::WhenAppPaused(bool paused) {
  if (paused) SaveOnLeaving();
}

void User::WhenAppQuits() { SaveOnLeaving(); }

void User::SaveOnLeaving() {
  Data->TotalPlayTime = static_cast<float>(StartGameTime->value_or(0) + Clock::PreciseRealNow());
  SaveData(true);
}
