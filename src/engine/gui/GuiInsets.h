#pragma once

#include "engine/Core.h"

// Room kept at the four sides of a box. Templates give `8`, `[sides, ends]` or `[left, top, right, bottom]`.
struct GuiInsets {
  Vec2 Low() const { return {Left, Bottom}; }
  Vec2 High() const { return {Right, Top}; }
  Vec2 Total() const { return Low() + High(); }
  bool operator==(const GuiInsets&) const = default;

  float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

DECLARE_CODEC(GuiInsets);
