/*
 * Holds a colour as four floats and does its arithmetic channel by channel, alpha included.
 * FromHex splits a packed number and goes through FromBytes, which divides by 255. Nothing here
 * clamps, so sums and differences may leave 0..1 until ToHex cuts them to it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A colour with straight alpha, each channel 0..1. It starts as white, which tints nothing.
struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;

  // Only declared here, since Rgba is incomplete inside its own braces; the constexpr definitions
  // follow the struct.
  static const Rgba White, Black, Clear, Gray, Red, Green, Blue, Yellow;

  static constexpr Rgba FromBytes(int r, int g, int b, int a = 255) {
    return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
  }
  // The top byte is ignored and alpha is full: 0xFFA500 gives the bytes 255, 165 and 0.
  static constexpr Rgba FromHex(uint32_t rgb) { return FromBytes((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain HTML colour name.
  static std::optional<Rgba> Parse(std::string_view text);

  // "RRGGBBAA" or "RRGGBB", without a "#".
  std::string ToHex(bool withAlpha = true) const;
  constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Rgba&) const = default;
  constexpr Rgba operator+(Rgba o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Rgba operator-(Rgba o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Rgba operator*(Rgba o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Rgba operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Rgba Rgba::White{1, 1, 1, 1};
inline constexpr Rgba Rgba::Black{0, 0, 0, 1};
inline constexpr Rgba Rgba::Clear{0, 0, 0, 0};
inline constexpr Rgba Rgba::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Rgba Rgba::Red{1, 0, 0, 1};
inline constexpr Rgba Rgba::Green{0, 1, 0, 1};
inline constexpr Rgba Rgba::Blue{0, 0, 1, 1};
inline constexpr Rgba Rgba::Yellow{1, 0.92f, 0.016f, 1};
