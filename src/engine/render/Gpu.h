#pragma once

#include "engine/render/DrawList.h"

class RenderTexture;

// The calls into OpenGL ES that paint a DrawList.
namespace Gpu {

enum class Blend { Over, Multiply, Replace };

// Null is the window.
void SetTarget(const RenderTexture* target);
void Clear(Rgba color);
// Of a part only, an upright rectangle that `view` places as Draw's does.
void Clear(Rgba color, const Rect2& part, const Affine& view);
// `view` places the target's square from (-1, -1) to (1, 1) in the list's coordinates.
void Draw(const DrawList& list, const Affine& view, Blend blend = Blend::Over);
// Waits until everything sent has been painted.
void Finish();

}  // namespace Gpu
