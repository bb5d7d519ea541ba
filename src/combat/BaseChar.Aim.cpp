#include "combat/BaseChar.h"

PointData BaseChar::GetPoint(eFireBone) const { return NotBuilt(), PointData(); }
Vec3 BaseChar::GetCurDir() const { return NotBuilt(), Vec3(); }
bool BaseChar::GetCurFlip() const { return NotBuilt(), false; }
