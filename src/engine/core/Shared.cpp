/*
 * Throws std::logic_error, naming the kind of handle that was empty.
 */
#include "engine/core/Shared.h"

#include <stdexcept>
#include <string>

void ThrowEmptyHandle(const char* kind) { throw std::logic_error(std::string("an empty ") + kind + " was used"); }
