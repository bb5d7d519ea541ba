#pragma once

#include "foundation/DontDestroy.h"

class UserData;

// Whether a save reached the disk, and if not, why, as the player can act on it.
enum class SaveOutcome { Saved, DiskFull, NotAllowed, NotWritten };

// The owner of the live player state. It loads the save when it is made, and writes it, enciphered, to the preferences
// on request and when the game is paused or closed. Destroying it does not save: that is how a game is loaded afresh.
// The rest of the game goes through USER.
class User : public DontDestroy<User> {
 public:
  static constexpr const char* PreferenceKey = "UserData";

  // Loads the cloud copy that the player has confirmed, or else the local save, and saves at once. False for a new
  // player. A local save whose form is unreadable is first copied to a file of the profile, and the player starts
  // anew; in one that is readable, a field of the wrong kind keeps its default. A cloud copy is read whole or not.
  bool LoadJson();
  // Keys that the text lacks keep their values. False for an empty text; throws JsonError for a malformed one.
  bool LoadJson(const std::string& value);
  // Stores the save, or with `isLocal` false only returns its plain text.
  std::string SaveJson(bool isLocal, bool force);
  // The saves that the game makes of itself. One that does not reach the disk is told to the player, once, until a
  // save reaches it again.
  void SaveData(bool force);
  // A save that the player asked for, and whose outcome the caller shows.
  SaveOutcome SaveAsked();
  SaveOutcome LastOutcome() const { return Outcome; }
  // The player's words for why a save failed: a text key.
  static std::string_view FailureKey(SaveOutcome outcome);

  // What the load had to tell the player (a save set aside, fields that could not be read), shown once the windows
  // are up by the first scene that has them.
  static void ShowStartNotices();

  void EachFrame() override;
  void WhenAppPaused(bool paused) override;
  void WhenAppQuits() override;
  void WhenDestroyed() override;

  Shared<UserData> Data;

 private:
  void OnAwake() override;
  bool LoadJson(const std::string& value, LenientRead* lenient);
  void StartAnew();
  bool LoadCloudCopy();
  bool LoadLocalSave();
  void SaveOnLeaving();

  // The play time that the save held when the program made its first manager, in seconds; the play time is this plus
  // the real time since start-up. It is kept for the whole run, so a return to the loading scene loses no time played.
  static PerRun<std::optional<double>> StartGameTime;
  bool IsLoaded = false;    // a load that was cut short must not be written over the save
  size_t LastSaveSize = 0;  // in bytes, before enciphering
  SaveOutcome Outcome = SaveOutcome::Saved;
  bool IsFailureTold = false;  // since the last save that reached the disk
};
