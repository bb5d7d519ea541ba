#pragma once

#include <array>

#include "packer/art/Palette.h"
#include "packer/art/SvgNode.h"

// Elements by id, for <use> and `from`.
using SvgLibrary = std::map<std::string, const SvgNode*>;

// One <symbol> of an art file, boiled down to a self-contained plain SVG picture and what the game must know about it.
// Points are pixels of the art, in the symbol's own coordinates.
struct SpriteSource {
  using Point = std::array<float, 2>;

  static SpriteSource Read(const SvgNode& symbol, const SvgLibrary& library, const Palette& palette);

  const SvgNode* Symbol = nullptr;
  std::string Name;
  std::string Svg;
  std::string Settings;  // the attributes from which the fields below were read
  Point Corner{};        // top left
  int Width = 0;
  int Height = 0;
  Point Pivot{};
  bool Trim = true;
  std::array<float, 4> Border{};  // left, top, right, bottom
  std::vector<std::pair<std::string, Point>> AttachPoints;
  std::vector<std::vector<Point>> Colliders;
};
