/*
 * Plays one property of its node between two values read from JSON, by way of a Tween whose handle
 * it keeps so that a restart or disabling can stop it.
 */
#include "engine/anim/TweenPlayer.h"

REGISTER_COMPONENT(TweenPlayer);

void TweenPlayer::Describe(Schema<TweenPlayer>& schema) {
  schema.Inherit<Component>();
  FIELDS(Property, From, To, Relative, Duration, Delay, Ease, Curve, Loops, LoopKind, Unscaled, PlayOnEnable,
         OnComplete);
  OPERATIONS(Restart, Kill);
}

void TweenPlayer::WhenLoaded() {
  PropertyFromJson(From, Property);
  PropertyFromJson(To, Property);
}

void TweenPlayer::WhenEnabled() {
  if (PlayOnEnable) Restart();
}

void TweenPlayer::Restart() {
  Kill();
  // Read only once, so replaying a relative tween does not drift further each time.
  if (!Rest) Rest = ReadProperty(GetNode(), Property);
  const auto show = [this, from = EndValue(From), to = EndValue(To)](float progress) {
    WriteProperty(GetNode(), Property, Math::BlendFreely(from, to, progress));
  };
  // Applied before the tween exists, so the start value also shows during the delay.
  show(0);
  Current = Tween::Start(this, Duration, show).Delay(Delay).With(Ease).With(Curve).Loops(Loops, LoopKind);
  Current.Unscaled(Unscaled).Then({this, [this] { OnComplete(); }});
}

Vec4 TweenPlayer::EndValue(const Json& json) const {
  if (json.IsNull()) return *Rest;
  return PropertyFromJson(json, Property) + (Relative ? *Rest : Vec4());
}
