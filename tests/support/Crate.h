#pragma once

#include "engine/Core.h"

class InteractionObj;

// A crate to search at `at` in the world, with a use sphere of a unit and a half round it.
Ref<InteractionObj> PlaceCrate(Vec2 at);
