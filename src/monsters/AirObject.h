#pragma once

#include "foundation/SimpleObj.h"

// An aircraft that only crosses the screen along a straight line, for the strikes and drops that attack steps call.
// Its look is a pooled copy of the template that the caller names. It deals no damage and cannot be hit.
class AirObject : public SimplePoolObj {
 public:
  static void Describe(Schema<AirObject>& schema);

  // Empty when the pool has none.
  static Ref<AirObject> Create(const std::string& templateName, float duration, float speed, Vec3 from, Vec3 to,
                               float soundDelay, Callback<> callback);
  void Set(const std::string& templateName, float duration, float speed, Vec3 from, Vec3 to, float soundDelay,
           Callback<> callback);
  void Play(float duration, float speed, Vec3 from, Vec3 to, float soundDelay, Callback<> callback);
  // Also when a zone is cleared under it: the look goes back to its pool too.
  void Remove() override;
  void WhenDisabled() override;

  Ref<SceneNode> Obj;
  KeyCurve Curve;

 private:
  Routine _Play(float duration, float speed, Vec3 from, Vec3 to, Callback<> callback);
  Routine _PlaySound(float delay);
  void ReturnObj();
};
