#pragma once

#include "engine/Core.h"

// Runs routines under text keys. A start under a busy key replaces what runs there.
class ObjectRoutine : public Component {
 public:
  void Play(const std::string& key, Routine routine);
  // False when nothing is registered under the key.
  bool Stop(const std::string& key);
  void Clear();

 private:
  OrderedMap<std::string, RoutineHandle> Routines;
};
