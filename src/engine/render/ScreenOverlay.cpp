/*
 * Lists the overlay with the renderer while enabled; listSlot ties the removal to its adding.
 */
#include "engine/render/ScreenOverlay.h"

#include "engine/render/Renderer.h"

void ScreenOverlay::WhenEnabled() { Renderer::Overlays().Add(*this, listSlot); }

void ScreenOverlay::WhenDisabled() { Renderer::Overlays().Remove(listSlot); }
