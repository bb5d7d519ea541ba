/*
 * Keeps the steps in the order in which they were first checked, each once, because Check asks
 * IsDone before it adds.
 */
#include "player/story/UserTutorial.h"

#include "foundation/Extension.Collections.h"

void UserTutorial::Describe(Schema<UserTutorial>& schema) { FIELDS(Opening, CheckList); }

bool UserTutorial::Check(eTutorialType type) {
  if (IsDone(type)) return false;
  CheckList.push_back(type);
  return true;
}

bool UserTutorial::IsDone(eTutorialType type) const { return Extension::Contains(CheckList, type); }
