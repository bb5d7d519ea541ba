/*
 * Binds the columns of projectiles with their effects, explosions, follow-up fire groups and
 * debuffs, and computes how strongly an explosion shakes the camera at a given distance.
 */
#include "data/weapons/ProjectileInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, ProjectileInfo) {
  COLUMNS(ProjectileID);
  COLUMNS(ProjectileType, ProjectileDmgRate, KnockBack_Power, KnockBack_Time);
  COLUMNS(Resource).Asset("template");
  COLUMNS(Scale).Positive();
  COLUMNS(TracerType, IsCollision, IsFireFixRotate, Rotate, IsShadow, ShadowScale, MoveType, ThrowHeight, Speed, Accel,
          AccelStartTime, AccelEndTime, Piercing, IsDistanceType, Distance, Duration, GuidedStartTime, GuidedEndTime,
          GuidedAngle);
  COLUMNS(HitFX, HitFXScale).Effect();
  COLUMNS(HitSound).Sound();
  COLUMNS(BloodHitFx, BloodHitFxScale, EndFX, EndFXScale).Effect();
  COLUMNS(EndSound).Sound();
  COLUMNS(IsFireCam, FireCamRangeMin, ExploCamRangeMax, ExploCamPowerMin, ExploCamPowerMax, ExploCamDuration,
          IsExplosion);
  COLUMNS(ExplosionFX).Effect();
  COLUMNS(ExplosionSound).Sound();
  COLUMNS(ExplosionFXScale, ExploRangeMin, ExploRangeMax, ExploDmgMin, ExploDmgMax, ExCamRangeMin, ExCamRangeMax,
          ExCamPowerMin, ExCamPowerMax, ExCamDuration);
  // These refer to FireInfo by FireID rather than by its key Index, because a group spans several
  // rows.
  COLUMNS(IsFireProjectile, FireTime, IsLoopFIre, AddFireID, IsExFireProjectile, ExAddFireID, IsEndFireProjectile,
          EndAddFireID)
      .Row("FireInfo", "FireID");
  COLUMNS(IsDeBuff, BuffID).Row("BuffInfo");
  COLUMNS(DeBuff1Value, DeBuff2Value, DeBuff3Value, DotDmg, DeBuffDuration);
}

// Needs a row. With ranges 200 and 600 and powers from 1 to 3, the radii are 2 and 6 units; at
// distance 4 the fraction is 0.5 and the shake 2.
float PROJECTILE_INFO::GetExCamPower(const Row& row, float distance) {
  if (row->ExCamDuration <= 0) return 0;
  const float inner = row->ExCamRangeMin * 0.01f;
  const float outer = row->ExCamRangeMax * 0.01f;
  // Both range checks must stay ahead of the interpolation: when the two radii are equal, one of
  // them returns for any distance, so the division by their difference never meets zero.
  if (distance <= inner) return row->ExCamPowerMax;
  if (distance > outer) return 0;
  return std::lerp(row->ExCamPowerMax, row->ExCamPowerMin, (distance - inner) / (outer - inner));
}
