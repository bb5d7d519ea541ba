#include "world/WeatherEffects.h"

REGISTER_COMPONENT(WeatherEffects);

void WeatherEffects::Describe(Schema<WeatherEffects>& schema) {
  schema.Inherit<Component>();
  FIELDS(RainObj, SnowObj, CloudObj, CloudSnowObj, DustObj);
}

eWeather WeatherEffects::Cur() {
  NotBuilt();
  return eWeather::None;
}
void WeatherEffects::OnAwake() { NotBuilt(); }
void WeatherEffects::Set(eWeather, bool, bool) { NotBuilt(); }
void WeatherEffects::SetActive(bool) { NotBuilt(); }
Ref<SceneNode> WeatherEffects::EffectOf(eWeather) const {
  NotBuilt();
  return {};
}
