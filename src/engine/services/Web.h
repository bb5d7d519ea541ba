#pragma once

#include "engine/Core.h"

namespace Web {

// Fetches a small document from an http or https address, off the main thread. `done` hears whether it came, and its
// text, within `timeout` real seconds. Without an address or a network nothing is sent.
void Get(std::string address, double timeout, Callback<bool, std::string> done);

}  // namespace Web
