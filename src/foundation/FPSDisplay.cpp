/*
 * Shows a smoothed frame time on the label below its node, closing a tenth of the gap to the real
 * delta each frame.
 */
#include "foundation/FPSDisplay.h"

#include "engine/gui/GuiLabel.h"

REGISTER_COMPONENT(FPSDisplay);

Ref<Component> FPSDisplay::Label() const { return GetNode().GetBelow<GuiLabel>(); }

void FPSDisplay::EachFrame() {
  deltaTime += (Clock::RealDelta() - deltaTime) * 0.1f;
  Label().As<GuiLabel>()->Text = Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime);
}
