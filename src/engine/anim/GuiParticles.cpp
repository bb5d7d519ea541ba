/*
 * Gathers the particle views below the node on enabling, takes over their drawing and puts them
 * into the widget's own draw list.
 */
#include "engine/anim/GuiParticles.h"

#include "engine/anim/ParticleView.h"

REGISTER_COMPONENT(GuiParticles);

void GuiParticles::Describe(Schema<GuiParticles>& schema) {
  schema.Inherit<GuiGraphic>();
  FIELDS(Scale);
  OPERATIONS(Play, Stop);
}

void GuiParticles::WhenEnabled() {
  GuiGraphic::WhenEnabled();
  Systems = GetNode().GetAllBelow<ParticleView>(Among::All);
  for (const auto& system : Systems) {
    // Silences the view's own Draw, or its particles would appear twice.
    system->IsDrawnByWidget = true;
    system->InWorldSpace = false;
  }
}

void GuiParticles::Play() {
  for (const auto& system : GetNode().GetAllBelow<ParticleView>()) system->Restart();
}

void GuiParticles::Stop() {
  for (const auto& system : GetNode().GetAllBelow<ParticleView>()) system->Stop();
}

void GuiParticles::Draw(DrawList& list, const Affine&, const Rect2&, Rgba tint) {
  for (const auto& system : Systems) {
    if (!system || !system->IsActiveAndEnabled()) continue;
    list.SetMaterial(system->Material.Get());
    // Scale applies before the placement: at 100, a particle 0.5 from its view's origin lands 50
    // units away.
    system->DrawIn(list, system->Placement() * Affine({Scale, 0}, {0, Scale}, {}), tint * Color);
  }
}
