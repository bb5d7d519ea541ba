// The save as the preferences store it: enciphered, then the whole load of a player's state from its text, as at the
// start of a game.

#include "engine/storage/Cipher.h"
#include "engine/storage/Preferences.h"
#include "foundation/tables/DataSecurity.h"
#include "fuzz/FuzzGame.h"
#include "player/save/User.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzGame::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = FuzzGame::Text(data, size);
  const DataSecurity security = DataSecurity::FromSettings("Save");
  try {
    // The input as the stored form, too.
    Util::DecryptString(text, security.Key, security.IV);
  } catch (const CipherError&) {
  }
  Preferences::Set(User::PreferenceKey, Util::EncryptString(text, security.Key, security.IV));
  FuzzGame::LoadPlayer();
  return 0;
}
