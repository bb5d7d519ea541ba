/*
 * Lists each object as it is constructed and resets them from a copy, so a Reset that constructs
 * another cannot upset the walk.
 */
#include "engine/core/PerRun.h"

#include <vector>

namespace {

std::vector<PerRunBase*>& All() {
  static std::vector<PerRunBase*> all;
  return all;
}

}  // namespace

PerRunBase::PerRunBase() { All().push_back(this); }

void PerRunBase::ResetAll() {
  for (PerRunBase* value : std::vector(All())) value->Reset();
}
