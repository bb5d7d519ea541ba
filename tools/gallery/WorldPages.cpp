#include "engine/render/Camera.h"
#include "engine/render/TiledSpriteView.h"
#include "gallery/Gallery.h"
#include "support/Mannequin.h"
#include "world/WeatherEffects.h"

// Each weather over a patch of field with two figures for scale, at the widest zoom and a little under way.
GALLERY_PAGE(World_Weather) {
  gallery.AddCamera(4.5f);
  const auto ground = SceneNode::Create("Ground")->Add<TiledSpriteView>();
  ground->SetSprite("Samples/Grass");
  ground->SortingLayerId = SortingLayer::IdOf("BG");
  ground->Dimensions = {2400, 1400};
  Mannequin left({-1.5f, -0.5f});
  Mannequin right({1.8f, 0.4f});
  const Ref<WeatherEffects> weather = WeatherEffects::Inst();
  for (const eWeather type : EnumValues<eWeather>()) {
    weather->Set(type, true, false);
    gallery.Wait(0.5);
    gallery.Shoot(EnumName(type));
  }
}
