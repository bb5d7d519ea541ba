/*
 * Switches weathers through WeatherEffects::Set and reads back which effect nodes are active. A
 * new weather hides the one before it, a false second argument hides the effect and returns Cur to
 * None, and nothing shows while the static Enabled flag is off.
 */
#include "engine/anim/ParticleView.h"
#include "support/EngineTest.h"
#include "world/WeatherEffects.h"

namespace {

class Weather : public EngineTest {
 protected:
  // A null effect counts as hidden, so EXPECT_FALSE also passes for an effect that has no node.
  static bool Shows(Ref<SceneNode> effect) { return effect && effect->IsActiveSelf(); }
};

TEST_F(Weather, OneEffectShowsAtATimeAndOnlyAChangeSwitchesIt) {
  const Ref<WeatherEffects> weather = WeatherEffects::Inst();
  EXPECT_FALSE(Shows(weather->RainObj));
  weather->Set(eWeather::Rain, true, false);
  EXPECT_TRUE(Shows(weather->RainObj));
  EXPECT_EQ(WeatherEffects::Cur(), eWeather::Rain);
  // Already under way: the streaks fill the view at once.
  EXPECT_GT(weather->RainObj->GetBelow<ParticleView>()->Count(), 100);

  weather->Set(eWeather::Snow, true, false);
  EXPECT_FALSE(Shows(weather->RainObj));
  EXPECT_TRUE(Shows(weather->SnowObj));
  weather->Set(eWeather::Snow, false, false);  // indoors
  EXPECT_FALSE(Shows(weather->SnowObj));
  EXPECT_EQ(WeatherEffects::Cur(), eWeather::None);
  weather->Set(eWeather::None, true, false);
  for (const Ref<SceneNode>& effect :
       {weather->RainObj, weather->SnowObj, weather->CloudObj, weather->CloudSnowObj, weather->DustObj}) {
    EXPECT_FALSE(Shows(effect));
  }
}

TEST_F(Weather, BelowTheHighestGraphicsLevelNothingFalls) {
  WeatherEffects::Enabled = false;
  const Ref<WeatherEffects> weather = WeatherEffects::Inst();
  weather->Set(eWeather::Dust, true, true);
  EXPECT_FALSE(Shows(weather->DustObj));
  // The flag is static and outlasts this test, so it must go back to true for the tests that
  // follow.
  WeatherEffects::Enabled = true;
}

}  // namespace
