#pragma once

#include "foundation/DontDestroy.h"

// Fetches, once a run, the document that names the published version, so that the intro can offer an update.
class VersionChecker : public DontDestroy<VersionChecker> {
 public:
  static void Describe(Schema<VersionChecker>& schema);

  // Whether the check has ended, with or without an answer.
  static bool VersionChecked();
  // The published version; the game's own while none is known.
  static std::string Version();
  // Whether the published version is the newer one.
  static bool CheckVersion();
  // By the numbers between the dots, as far as both have them.
  static bool IsNewer(std::string_view version, std::string_view than);

  std::string VersionURI;

 protected:
  void OnAwake() override;
};

// The game's page in the store.
struct StoreHelper {
  static std::string AppId();
  // An empty id stands for the game's own.
  static void OpenStore(const std::string& appId = {});
  static void RequestStoreReview() { OpenStore(); }
};
