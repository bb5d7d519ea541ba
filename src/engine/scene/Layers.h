#pragma once

#include <cstdint>
#include <string_view>

// Layers sort nodes for cameras and collision queries. A name gets its number when it is first asked for.
namespace Layers {

using Mask = uint32_t;
inline constexpr int Default = 0;
inline constexpr Mask All = ~Mask{0};

int Id(std::string_view name);
std::string_view NameOf(int id);
inline Mask MaskOf(std::string_view name) { return Mask{1} << Id(name); }
inline bool Holds(Mask mask, int id) { return (mask >> id) & 1; }

}  // namespace Layers
