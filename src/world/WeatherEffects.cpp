#include "world/WeatherEffects.h"

#include "engine/anim/ParticleView.h"
#include "engine/render/Camera.h"

REGISTER_COMPONENT(WeatherEffects);

namespace {

// What is already falling when the weather is switched on.
constexpr float kUnderWay = 10;  // seconds

}  // namespace

void WeatherEffects::Describe(Schema<WeatherEffects>& schema) {
  schema.Inherit<Component>();
  FIELDS(RainObj, SnowObj, CloudObj, CloudSnowObj, DustObj);
}

eWeather WeatherEffects::Cur() { return IsValid() && Inst()->Used ? Inst()->CurType : eWeather::None; }

void WeatherEffects::EachFrame() {
  // It rides on the view, so that the weather is wherever the squad is looked at. The view may come after it.
  const Ref<Camera> view = Camera::Main();
  if (!view || GetNode().Parent() == view->NodeRef()) return;
  GetNode().SetParent(view->NodeRef());
  GetNode().SetLocalPosition({});
}

void WeatherEffects::OnAwake() {
  for (const Ref<SceneNode>& effect : {RainObj, SnowObj, CloudObj, CloudSnowObj, DustObj}) {
    if (effect) effect->SetActive(false);
  }
}

void WeatherEffects::Set(eWeather type, bool use, bool force) {
  if (!*Enabled) return;
  if (!force && type == CurType && use == Used) return;
  SetActive(false);
  CurType = type;
  Used = use;
  if (use) SetActive(true);
}

void WeatherEffects::SetActive(bool active) {
  const Ref<SceneNode> effect = EffectOf(CurType);
  if (!effect) return;
  effect->SetActive(active);
  if (!active) return;
  // A system runs its own sub-systems along with it.
  for (const Ref<ParticleView>& system : effect->GetAllBelow<ParticleView>()) {
    const Ref<SceneNode> parent = system->GetNode().Parent();
    if (!parent || !parent->Get<ParticleView>()) system->Simulate(kUnderWay);
  }
}

Ref<SceneNode> WeatherEffects::EffectOf(eWeather type) const {
  switch (type) {
    case eWeather::Rain:
      return RainObj;
    case eWeather::Snow:
      return SnowObj;
    case eWeather::Cloud:
      return CloudObj;
    case eWeather::Cloud_Snow:
      return CloudSnowObj;
    case eWeather::Dust:
      return DustObj;
    case eWeather::None:
      break;
  }
  return {};
}
