/*
 * Places the aim point from two sides: Look while there is no valid target, UpdateAim while there
 * is one.
 */
#include "monsters/HeliChar.h"

#include "foundation/Util.Geometry.h"

void HeliChar::Look(Vec3 dir) {
  if (IsValidTarget() || !Aim || !AimAxis) return;
  Aim->SetPosition(AimAxis->Position() + Math::Normalize(dir));
}

void HeliChar::UpdateAim() {
  if (IsSturn() || !IsValidTarget() || !Aim || !AimAxis || IsPlayRotateAim) return;
  const Vec3 axis = AimAxis->Position();
  const Vec3 centre = Target->Center();
  // A target almost on the axis gives no steady direction, so the aim stays where it was.
  if (Math::Distance(Vec2(centre), Vec2(axis)) < 0.1f) return;
  // While running, it aims along its movement even with a target.
  if (IsRun) {
    Aim->SetPosition(axis + Vec3(MoveDir.x, MoveDir.y, 0));
  } else {
    Aim->SetPosition(centre);
  }
}

bool HeliChar::ContainsAngle(Vec3 targetDir, Vec3 axis, float angleMin, float angleMax) {
  const float angle = Util::GetAngle(targetDir, axis);
  return angleMin < angle && angle < angleMax;
}
