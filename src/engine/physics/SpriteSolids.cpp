#include "engine/physics/SpriteSolids.h"

#include "engine/render/SpriteView.h"

REGISTER_COMPONENT(SpriteSolids);

// The list is described so that a copy of a live node takes over the copied solids and does not add more.
void SpriteSolids::Describe(Schema<SpriteSolids>& schema) {
  schema.Inherit<Component>();
  FIELDS(Solids);
}

void SpriteSolids::WhenCreated() {
  View = GetNode().Get<SpriteView>();
  View->SpriteChanged.Add({this, &SpriteSolids::Refresh});
  Refresh();
}

void SpriteSolids::Refresh() {
  if (!View || (View->Sprite() == BuiltSprite && View->SignedScale() == BuiltScale)) return;
  BuiltSprite = View->Sprite();
  BuiltScale = View->SignedScale();

  for (const Ref<PolygonSolid>& solid : std::exchange(Solids, {})) {
    if (solid) solid->DestroyComponentNow();
  }
  if (!BuiltSprite) return;
  for (std::vector<Vec2> outline : BuiltSprite->Colliders) {
    for (Vec2& point : outline) point *= BuiltScale;
    Solids.push_back(GetNode().Add<PolygonSolid>());
    Solids.back()->SetPoints(std::move(outline));
  }
}
