#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

class Camera;
class Drawable;
class ScreenOverlay;

// Paints the frame: the cameras with target textures, those of the screen, then the overlays.
namespace Renderer {

// Into the window, or into a picture that nobody sees when there is none.
void DrawFrame();
// Draws the scene as it is now, without stepping it.
Bitmap Screenshot();
// Whether this frame has been drawn, for the work at its end that would draw too: a game that is only stepped sends
// nothing to the graphics card.
bool IsFrameDrawn();
// Of the frame drawn last.
int DrawCalls();

// Fills the list with what the camera sees, culled and sorted. It needs no graphics card.
void Collect(const Camera& camera, DrawList& list);
// Paints a camera that has a target texture.
void DrawToTarget(const Camera& camera);

// What is enabled now. The components keep these up themselves.
ActiveList<Drawable>& Drawables();
ActiveList<Camera>& Cameras();
ActiveList<ScreenOverlay>& Overlays();

}  // namespace Renderer
