#pragma once

#include "engine/Core.h"

// What a template's tweens and keyframes can animate on a node. Position is local, or anchored on a widget; Angle is
// degrees about z; Alpha is that of the node's group of widgets if it has one; Fill is an image's fill amount.
NAMED_ENUM(NodeProperty, Position, X, Y, Scale, ScaleX, ScaleY, Angle, Alpha, Color, Fill);

// A number travels in x, a vector in x and y, a colour in all four.
Vec4 ReadProperty(const SceneNode& node, NodeProperty property);
void WriteProperty(SceneNode& node, NodeProperty property, Vec4 value);
// From a template: a number (which stands for every component), [x, y], or a colour.
Vec4 PropertyFromJson(const Json& json, NodeProperty property);

// The colour of anything that has one. Both throw for a component that has none.
Rgba TintOf(Component& component);
void SetTint(Component& component, Rgba tint);
