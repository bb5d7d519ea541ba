#pragma once

#include <array>
#include <string_view>

// The tags of the nodes that carry a shot's trigger, by which Projectile::Of knows them.
inline constexpr std::array<std::string_view, 2> kShotTags = {"bullet", "bullet_child"};
