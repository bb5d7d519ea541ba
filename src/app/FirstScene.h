#pragma once

// The scene that the game starts in.
inline constexpr const char* FirstScene = "Sample";
