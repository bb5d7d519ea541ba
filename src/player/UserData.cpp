#include "player/UserData.h"

void UserData::UpdateFormation() { NotBuilt(); }
