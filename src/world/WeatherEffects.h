#pragma once

#include "data/Enums.h"
#include "foundation/Singleton.h"

// The rain, snow, cloud or dust over the field. Each is a node of particle systems that follows the view.
class WeatherEffects : public Singleton<WeatherEffects> {
 public:
  static void Describe(Schema<WeatherEffects>& schema);

  static eWeather Cur();
  // Changes nothing for the same weather and use, unless forced.
  void Set(eWeather type, bool use, bool force);
  // On, it shows the weather already under way.
  void SetActive(bool active);
  void SetUse(bool use) { SetActive(use); }

  void EachFrame() override;

  Ref<SceneNode> RainObj, SnowObj, CloudObj, CloudSnowObj, DustObj;
  eWeather CurType = eWeather::None;
  bool Used = false;

  inline static PerRun<bool> Enabled{true};  // Weather is only drawn on the highest graphics level.

 protected:
  void OnAwake() override;

 private:
  Ref<SceneNode> EffectOf(eWeather type) const;
};
