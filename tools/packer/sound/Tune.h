#pragma once

#include "packer/sound/Workbench.h"

// Plays a tune written in ABC on General MIDI instruments. `fileName` is for the errors, which it throws.
Wave RenderTune(const std::string& abc, const std::string& fileName, const Workbench& bench);
