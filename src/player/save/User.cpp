#include "player/save/User.h"

#include <cerrno>

#include "data/texts/TextData.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "foundation/tables/DataSecurity.h"
#include "player/UserData.h"
#include "player/online/CloudManager.h"
#include "player/online/Server.h"
#include "player/story/MissionManager.h"
#include "ui/MESSAGE.h"
#include "ui/NOTICE.h"
#include "ui/framework/UIWindowManager.h"

REGISTER_COMPONENT(User);

PerRun<std::optional<double>> User::StartGameTime;

namespace {

// Texts for the player that came up before any window could show them. They outlive the manager, which a return to
// the loading scene makes anew.
PerRun<std::vector<std::string>> StartNotices;

// Tells the player now, or at the first scene with windows.
void Tell(const std::string& text) {
  if (Scene::Name() == "Load" || !UIWindowManager::IsValid()) {
    StartNotices->push_back(text);
  } else if (MESSAGE::IsShow()) {
    NOTICE::Show(text, 0, 2, 3 * NOTICE::UsualDuration);  // the open box keeps its answer
  } else {
    MESSAGE::Show(eMessageType::OK, text);
  }
}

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
  StartNotices->push_back(STRING::GetFormat("TXT_SAVE_SET_ASIDE", Profile::PathOf(name)));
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
    // A value of the wrong kind costs that value alone, which keeps its default; only a save whose form cannot be
    // read is set aside.
    LenientRead lenient;
    const bool loaded = LoadJson(Util::DecryptString(stored, security.Key, security.IV), &lenient);
    for (const LenientRead::Skipped& field : lenient.Fields) {
      Log::Warning("The save's field {0} cannot be read ({1}), and keeps its default.", field.Field, field.Cause);
    }
    return loaded;
  } catch (const CipherError& error) {
    SetAside(stored, error.what());
  } catch (const JsonError& error) {
    SetAside(stored, error.what());
  }
  StartAnew();
  return false;
}

bool User::LoadJson(const std::string& value) { return LoadJson(value, nullptr); }

bool User::LoadJson(const std::string& value, LenientRead* lenient) {
  if (value.empty()) return false;
  const Json json = Json::Parse(value);
  if (!json.IsObject()) json.Reject("a save is an object");
  FromJson(*Data, json, {.Lenient = lenient});
  return true;
}

std::string User::SaveJson(bool isLocal, bool force) {
  // Room for what the last save took, and a little more, so the text is not copied as it grows.
  std::string text;
  text.reserve(LastSaveSize + LastSaveSize / 8);
  ToJson(*Data).DumpTo(text);
  LastSaveSize = text.size();
  if (!isLocal) return text;
  if (!IsLoaded) return {};  // the load's own save follows, and tells its outcome
  const DataSecurity security = DataSecurity::FromSettings("Save");
  std::string ciphered = Util::EncryptString(text, security.Key, security.IV);
  if (ciphered.empty()) {
    Outcome = SaveOutcome::NotWritten;  // the previous save stays
    return {};
  }
  Preferences::Set(PreferenceKey, std::move(ciphered));
  if (!force) return {};
  if (Preferences::Flush()) {
    Outcome = SaveOutcome::Saved;
    return {};
  }
  const std::error_code cause = Preferences::FlushFailure();
  if (cause == std::errc::no_space_on_device || cause == std::errc::file_too_large || cause.value() == EDQUOT) {
    Outcome = SaveOutcome::DiskFull;
  } else if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted ||
             cause == std::errc::read_only_file_system) {
    Outcome = SaveOutcome::NotAllowed;
  } else {
    Outcome = SaveOutcome::NotWritten;
  }
  return {};
}

void User::SaveData(bool force) {
  SaveJson(true, force);
  if (Outcome == SaveOutcome::Saved) {
    IsFailureTold = false;
  } else if (!IsFailureTold) {
    IsFailureTold = true;
    Tell(STRING::Get(FailureKey(Outcome)) + "\n\n" + STRING::Get("TXT_SAVE_FAILED_PLAY_ON"));
  }
}

SaveOutcome User::SaveAsked() {
  SaveJson(true, true);
  // The player has been told by the caller; an automatic save that fails next need not say it again.
  IsFailureTold = Outcome != SaveOutcome::Saved;
  return Outcome;
}

std::string_view User::FailureKey(SaveOutcome outcome) {
  switch (outcome) {
    case SaveOutcome::DiskFull:
      return "TXT_SAVE_FAILED_FULL";
    case SaveOutcome::NotAllowed:
      return "TXT_SAVE_FAILED_DENIED";
    default:
      return "TXT_SAVE_FAILED_OTHER";
  }
}

void User::ShowStartNotices() {
  if (StartNotices->empty()) return;
  std::string text = std::move(StartNotices->front());
  StartNotices->erase(StartNotices->begin());
  // One box at a time: the next opens as this one is answered.
  MESSAGE::Show(eMessageType::OK, text, {Unowned, [](eMessageResultType) { ShowStartNotices(); }});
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
