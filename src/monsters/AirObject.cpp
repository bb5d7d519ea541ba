/*
 * Sends a pooled plane from one point to another and reports when it has arrived. Create takes the
 * plane from the pool and hands it to Set, which gives it a look and a heading and passes the rest
 * to Play. Play starts two independent routines, one for the flight and one for the delayed sound.
 * The flight routine ends the plane's use itself: it calls back, then calls Remove.
 */
#include "monsters/AirObject.h"

#include "combat/ObjectManager.h"
#include "foundation/ObjectPool.h"
#include "monsters/GameUtil.Flight.h"

REGISTER_COMPONENT(AirObject);

void AirObject::Describe(Schema<AirObject>& schema) {
  schema.Inherit<SimplePoolObj>();
  FIELDS(Curve);
}

Ref<AirObject> AirObject::Create(const std::string& templateName, float duration, float speed, Vec3 from, Vec3 to,
                                 float soundDelay, Callback<> callback) {
  const Ref<AirObject> plane = ObjectPool::Spawn<AirObject>(from, ObjectManager::Node(), true);
  if (plane) plane->Set(templateName, duration, speed, from, to, soundDelay, std::move(callback));
  return plane;
}

void AirObject::Set(const std::string& templateName, float duration, float speed, Vec3 from, Vec3 to, float soundDelay,
                    Callback<> callback) {
  // A plane that is set again gives up its former look first, or two looks would hang under it.
  ReturnObj();
  Obj = ObjectPool::SpawnOriginal(templateName, NodeRef());
  // The looks are drawn nose to the right; the plane turns to its course.
  if (Obj && to != from) Obj->SetLocalAngle(std::atan2(to.y - from.y, to.x - from.x) * Math::RadToDeg);
  Play(duration, speed, from, to, soundDelay, std::move(callback));
}

void AirObject::Play(float duration, float speed, Vec3 from, Vec3 to, float soundDelay, Callback<> callback) {
  StartRoutine(_Play(duration, speed, from, to, std::move(callback)));
  StartRoutine(_PlaySound(soundDelay));
}

Routine AirObject::_Play(float duration, float speed, Vec3 from, Vec3 to, Callback<> callback) {
  co_await GameUtil::Fly(NodeRef(), Curve, duration, speed, from, to);
  // The callback runs before Remove, so the plane still has its look and its place when the caller
  // hears of the arrival.
  const Callback<> done = std::move(callback);
  if (done) done();
  Remove();
}

Routine AirObject::_PlaySound(float delay) { co_await GameUtil::DroneAfter(NodeRef(), delay); }

void AirObject::ReturnObj() {
  // Obj is emptied before the look is despawned, so Remove followed by WhenDisabled hands it back
  // only once.
  if (const Ref<SceneNode> look = std::exchange(Obj, {})) ObjectPool::Despawn(look);
}

void AirObject::Remove() {
  ReturnObj();
  SimplePoolObj::Remove();
}

// A zone clear hands the plane back without Remove; its look must not stay behind under it in the pool.
void AirObject::WhenDisabled() { ReturnObj(); }
