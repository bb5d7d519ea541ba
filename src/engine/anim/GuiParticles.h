#pragma once

#include "engine/gui/GuiGraphic.h"

class ParticleView;

// Draws the particle systems at and below its node as part of the window: in its order, clipped and faded with it.
class GuiParticles : public GuiGraphic {
 public:
  static void Describe(Schema<GuiParticles>& schema);

  // Starts its systems afresh.
  void Play();
  void Stop();

  void WhenEnabled() override;
  void Draw(DrawList& list, const Affine& place, const Rect2& box, Rgba tint) override;

  float Scale = 100;  // canvas units for each unit of the particles

 private:
  std::vector<Ref<ParticleView>> Systems;
};
