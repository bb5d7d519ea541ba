#pragma once

#include "engine/Core.h"

// Where the field's HUD stands on the screen: its buttons and counters, the stick, the squad cards, the minimap, the
// mission list, the toast lines and a speaker's line over the field. What stands over things in the world (plates,
// names, bubbles, marks) gives way to it, for the HUD is drawn over them and a plate half under a button is read as
// part of it.
namespace HudCover {

// True when the rectangle, in screen pixels, meets a part of the HUD that is shown now.
bool Covers(const Rect2& screenRect);
// The parts shown now, in screen pixels, gathered once a frame.
const std::vector<Rect2>& ShownParts();

}  // namespace HudCover
