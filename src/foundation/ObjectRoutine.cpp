/*
 * Play stops whatever holds the key before it registers the new routine, so two routines never run
 * under one key.
 */
#include "foundation/ObjectRoutine.h"

REGISTER_COMPONENT(ObjectRoutine);

void ObjectRoutine::Play(const std::string& key, Routine routine) {
  Stop(key);
  // On a node that is inactive in the tree the new routine is dropped, though the old one has
  // already been stopped.
  if (GetNode().IsActiveInTree()) Routines.Add(key, StartRoutine(std::move(routine)));
}

bool ObjectRoutine::Stop(const std::string& key) {
  Routines.Get(key).Stop();
  return Routines.Remove(key);
}

void ObjectRoutine::Clear() {
  StopAllRoutines();
  Routines.clear();
}
