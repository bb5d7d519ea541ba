#pragma once

#include "packer/art/SpriteSource.h"

// Files of the content pack: their bytes by their paths.
using PackedFiles = std::map<std::string, std::string>;

// Draws the sprites and packs them into "Sprites/<name>.json" and its pages, "Sprites/<name>.<page>@<scale>x.png".
// Both scales share one layout.
PackedFiles BuildSheet(const std::string& name, const std::vector<SpriteSource>& sprites);

// Draws each sprite as a picture of its own: "<folder>/<sprite>.png", and at half the size in "<folder>/low".
PackedFiles BuildLoosePictures(const std::string& folder, const std::vector<SpriteSource>& sprites);
