#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Drawable.h"

class Camera;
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

// While on, each frame makes every drawable's record afresh and compares it with the one kept, counting those that
// differ: a kept record that no change reached draws a stale picture.
void SetCheckingRecords(bool on);
int StaleRecords();
// The groups of painting order have changed: each record finds its sorting group again.
void ForgetGroups();

// What is enabled now. The components keep these up themselves.
ActiveList<Drawable, DrawRecord, DrawnRecord>& Drawables();
ActiveList<Camera>& Cameras();
ActiveList<ScreenOverlay>& Overlays();

}  // namespace Renderer
