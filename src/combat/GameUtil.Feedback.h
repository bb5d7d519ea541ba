#pragma once

#include "engine/Core.h"

class TeamChar;

namespace GameUtil {

// True, with a notice, when the character is stunned.
bool ConfirmSturn(Ref<TeamChar> t);

}  // namespace GameUtil
