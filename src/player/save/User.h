#pragma once

#include "foundation/DontDestroy.h"

class UserData;

// The owner of the live player state. It loads the save when it is made, and writes it, enciphered, to the preferences
// on request and when the game is paused or closed. Destroying it does not save: that is how a game is loaded afresh.
// The rest of the game goes through USER.
class User : public DontDestroy<User> {
 public:
  static constexpr const char* PreferenceKey = "UserData";

  // Loads the cloud copy that the player has confirmed, or else the local save, and saves at once. False for a new
  // player. An unreadable save is first copied to a file of the profile, and the player starts anew.
  bool LoadJson();
  // Keys that the text lacks keep their values. False for an empty text; throws JsonError for a malformed one.
  bool LoadJson(const std::string& value);
  // Stores the save, or with `isLocal` false only returns its plain text.
  std::string SaveJson(bool isLocal, bool force);
  void SaveData(bool force) { SaveJson(true, force); }

  void EachFrame() override;
  void WhenAppPaused(bool paused) override;
  void WhenAppQuits() override;
  void WhenDestroyed() override;

  Shared<UserData> Data;

 private:
  void OnAwake() override;
  void StartAnew();
  bool LoadCloudCopy();
  bool LoadLocalSave();
  void SaveOnLeaving();

  // The play time that the save held when the program made its first manager, in seconds; the play time is this plus
  // the real time since start-up. It is kept for the whole run, so a return to the loading scene loses no time played.
  static PerRun<std::optional<double>> StartGameTime;
  bool IsLoaded = false;    // a load that was cut short must not be written over the save
  size_t LastSaveSize = 0;  // in bytes, before enciphering
};
