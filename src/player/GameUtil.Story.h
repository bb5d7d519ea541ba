#pragma once

#include "engine/Core.h"

namespace GameUtil {

// A number's text with the decimal mark of the player's language.
std::string ConvertCulture(std::string val);

}  // namespace GameUtil
