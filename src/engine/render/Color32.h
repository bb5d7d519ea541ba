#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rgba.h"

// A colour in four bytes, as pixels and vertices hold it.
struct Color32 {
  Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  Color32(Rgba color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

  // Rounds half away from zero, as lround does, without its call: a float's fraction below 256 is exact.
  static uint8_t ToByte(float channel) {
    const float scaled = Math::Clamp01(channel) * 255;
    const auto whole = static_cast<int>(scaled);
    return static_cast<uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
  }
  // The product of two channels, rounded.
  static uint8_t Times(unsigned x, unsigned y) { return static_cast<uint8_t>((x * y + 127) / 255); }
  Color32 Premultiplied() const { return {Times(r, a), Times(g, a), Times(b, a), a}; }

  bool operator==(const Color32&) const = default;

  uint8_t r = 0, g = 0, b = 0, a = 0;
};
