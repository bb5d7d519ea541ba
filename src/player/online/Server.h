#pragma once

#include "foundation/DontDestroy.h"

// What the backend's clock function answers.
struct ServerData {
  static void Describe(Schema<ServerData>& schema);

  bool Valid = false;      // the time came from the server, not from this device
  int64_t ServerTime = 0;  // milliseconds since 1970 UTC
};

// The clock behind every stored time: the backend's, advanced by real time since it was asked. Until it has answered,
// and after a failure, the device's time stands in.
class Server : public DontDestroy<Server> {
 public:
  // Milliseconds since 1970 UTC.
  int64_t Now() const;
  // Asks the backend for the time; `done` hears whether it was applied.
  void LoadData(Callback<bool> done);

  ServerData Data;
  bool Initialized = false;  // an answer has been applied at some time

 protected:
  void OnAwake() override { UseDeviceTime(); }

 private:
  void UseDeviceTime();
  bool Apply(const std::string& answer);

  double StartTime = 0;  // the real time at which Data.ServerTime was taken
};

// How the game reads that clock. Times are milliseconds since 1970; the local ones are shifted by the time zone.
struct SERVER {
  static ServerData Data();
  static bool Valid() { return Data().Valid; }
  static int64_t UtcNow();
  static int64_t Now();
  // The last midnight.
  static int64_t UtcToday();
  static int64_t Today();
};
