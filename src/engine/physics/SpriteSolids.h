#pragma once

#include "engine/physics/Solid.h"

class SpriteView;
struct SpriteDef;

// Makes the SpriteView on its node solid: one PolygonSolid for each outline of whatever sprite it shows, scaled and
// mirrored with it. This alone makes rocks and crates obstacles.
class SpriteSolids : public Component {
 public:
  static void Describe(Schema<SpriteSolids>& schema);

  // A new sprite is followed at once, a flip or a new scale at the end of the frame; call this if that is too late.
  void Refresh();

  void WhenCreated() override;
  void AfterFrame() override { Refresh(); }

 private:
  Ref<SpriteView> View;
  std::vector<Ref<PolygonSolid>> Solids;
  Shared<const SpriteDef> BuiltSprite;
  Vec2 BuiltScale;
};
