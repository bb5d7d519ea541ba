#pragma once

#include "foundation/DontDestroy.h"

// The game's one way to its backend: sign-in, the player's nodes of the database, and callable functions. A snapshot of
// a node is its JSON text, empty when there is no such node. Callers test for a network themselves.
class CloudManager : public DontDestroy<CloudManager> {
 public:
  using SnapshotCallback = Callback<bool, std::string>;

  // Whether Init has succeeded in this run.
  static bool Activated();
  // The cloud save last read. While there is one, the next load of the player's state takes it for the local save.
  static const std::optional<std::string>& LoadedData();
  static void ClearLoadedData();
  static std::string CreatePath(std::string_view p1, std::string_view p2);

  void Init(Callback<bool> done);
  // Signs in with a code of the games service. `done` hears the user's id, empty when nobody is signed in.
  void SetupAuth(std::string authCode, Callback<std::string> done);

  bool IsValidUser() const;
  std::string UserId() const;
  std::string DisplayName() const;

  // Writes the cloud save, or reads it into LoadedData. These and the two below fail at once without a user.
  void SetAsync(std::string rawJson, Callback<bool> done);
  void GetAsync(Callback<bool> done);
  // The node "<root>/<user id>/<path>". Writing no text deletes it.
  void GetUserData(std::string_view root, std::string_view path, SnapshotCallback done);
  void SetUserData(std::string_view root, std::string_view path, std::optional<std::string> rawJson,
                   Callback<bool> done = {});
  void GetData(std::string path, SnapshotCallback done);

  // `done` hears the answer's entry "data". A null `data` stands for no arguments.
  void CallFunctions(std::string functionName, Json data, Callback<bool, std::string> done);

 private:
  std::string UserPath(std::string_view root, std::string_view path) const;
  void LogEvent(std::string_view name) const;
};
