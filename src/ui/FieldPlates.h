#pragma once

#include "engine/Core.h"

class BaseDialog;

// The plates over the squad and over the monsters, laid out together once a frame. A plate stands over its owner's
// head; where that would hide someone else's figure, a plate placed before it or a gate's mark, it goes the nearer way
// clear: up over what it meets, as plates do in a stair over a squad on one spot, or down under its owner's feet, as
// the plate of one standing in front of the others does; a member's whose way up would climb over a whole file in front
// of her stands beside her head. Each keeps the side it took while that stays clear, so that a squad milling about does
// not make its plates jump. The leader's plate is placed first, then the other members', then the monsters', each in
// turn from the back. The names of the item boxes on the ground come last, the nearest first: each at the nearest place
// clear of what was placed before it, of the figures, of the names of the map's people and things and of the HUD,
// over its box in a stair, under it, or a little to a side, as the names of a heap stand round it.
namespace FieldPlates {

// Where the plate's node stands now, in screen pixels; its home over the owner's head when it is not laid out.
Vec3 PositionOf(const BaseDialog& plate);
// The squad's figures and the plates over them, as this frame lays them out, in screen pixels: what a plate that
// finds its own place on the field, as a zone edge's name moved clear of the HUD does, keeps clear of too.
const std::vector<Rect2>& Squad();

}  // namespace FieldPlates
