/*
 * Reads the keys of a clip's property into ordered pairs of time and source value, then lays a
 * smooth curve through them. The pairs point into the Json, which must outlive them.
 */
#include "packer/rigs/ClipKeys.h"

ClipKeys ReadClipKeys(const Json& json, bool loops, bool isPair) {
  ClipKeys keys;
  if (json.IsObject()) {
    for (const auto& [text, value] : json.Members()) {
      const auto time = Strings::ParseReal(text);
      if (!time || *time < 0 || *time > 1) value.Reject("a key's time is a fraction of the clip, 0 to 1");
      if (!keys.empty() && static_cast<float>(*time) <= keys.back().first)
        value.Reject("keys must be in order of time");
      keys.emplace_back(static_cast<float>(*time), &value);
    }
  } else if (json.IsList() && (!isPair || json.Size() == 0 || json.At(0).IsList())) {
    // Four values fall at 0, 0.25, 0.5 and 0.75 in a loop, but at 0, 1/3, 2/3 and 1 otherwise. A
    // single value divides by 1, not 0.
    const auto gaps = static_cast<float>(loops || json.Size() < 2 ? json.Size() : json.Size() - 1);
    for (const Json& value : json.Items()) keys.emplace_back(static_cast<float>(keys.size()) / gaps, &value);
  } else {
    keys.emplace_back(0, &json);
  }
  if (keys.empty()) json.Reject("no keys");
  return keys;
}

KeyCurve SmoothCurve(const ClipKeys& keys, bool loops, std::optional<int> component) {
  KeyCurve curve;
  // A loop is laid out three times, so that the middle pass joins up at both ends.
  for (int pass = loops ? -1 : 0; pass <= (loops ? 1 : 0); ++pass) {
    for (const auto& [time, value] : keys) {
      if (component && value->Items().size() != 2) value->Reject("expected [x, y]");
      const KeyCurve::Key key{time + static_cast<float>(pass), (component ? value->At(*component) : *value).AsFloat()};
      // In a loop, time 1 of one pass is time 0 of the next. The earlier key stays, since equal
      // times would divide by zero below.
      if (curve.Keys.empty() || key.Time > curve.Keys.back().Time) curve.Keys.push_back(key);
    }
  }
  for (size_t i = 1; i + 1 < curve.Keys.size(); ++i) {
    KeyCurve::Key &before = curve.Keys[i - 1], &key = curve.Keys[i], &after = curve.Keys[i + 1];
    const float in = (key.Value - before.Value) / (key.Time - before.Time);
    const float out = (after.Value - key.Value) / (after.Time - key.Time);
    // The harmonic mean stays near the flatter side: slopes 1 and 3 give 1.5. At a peak, a dip or
    // a level stretch the slope is 0.
    key.SlopeIn = key.SlopeOut = in * out > 0 ? 2 * in * out / (in + out) : 0;
  }
  return curve;
}
