#pragma once

#include "data/Enums.h"
#include "foundation/Singleton.h"

class BaseChar;
class BaseDropItem;
class FireData;
class FireProjectileData;
class PlayFireData;
class Projectile;
class UserNPC;
struct MonsterInfo;
struct RewardItemData;
struct TacticalInfo;

// The world's service for shots and what they leave behind. Its node is the parent of every projectile, effect and
// small pooled object, and it hosts the timed routines of attacks, drops and strikes, so that they keep their timing
// whatever becomes of the character that began them.
class ObjectManager : public Singleton<ObjectManager> {
 public:
  // Ends every pending shot, drop and strike, and removes the effects, projectiles and small pooled objects.
  static void ClearObj();
  void InitCam();
  void UpdateVignette();
  void OnChangeRange(float range);

  // One attack step: its clip, move and effects now, and a volley at each of its event times.
  void PlayFire(const PlayFireData& data);
  // One attack for each round of the magazine. Without `checkLive` it goes on when the character is gone.
  void PlayFireAll(Ref<BaseChar> c, eAnimClipType clipType, Shared<FireData> fireData, float eventTime, bool checkLive);
  void PlayAttackFX(Ref<BaseChar> c, Shared<FireData> fireData);
  void PlayAttackEff(Ref<BaseChar> c, const std::string& effName, float delay);
  void PlayAttackSound(Ref<BaseChar> c, const std::string& soundName, float delay);

  // One volley with its flash, sound and casing. False when the weapon has none to give.
  bool Fire(Ref<BaseChar> c, Shared<FireData> data);
  bool Fire(Ref<BaseChar> c, Shared<FireData> data, int damage);
  // The flash, sound and casing of a volley that has left that point of the character.
  void PlayMuzzle(Ref<BaseChar> c, const FireData& data, eFireBone fireBone);
  // After `delay` seconds, the whole magazine at the weapon's rate.
  void FireAll(Ref<BaseChar> c, Shared<FireData> data, int damage, float delay);
  // The next group of a projectile's children, from where it is now.
  bool FireProjectile(Ref<Projectile> p, Shared<FireProjectileData> data);
  void FireThrow(Ref<BaseChar> c, Shared<FireData> throwData, int damage);

  // Each scatters boxes round `pos`, which cannot be picked up for `delay` seconds after they land.
  void Drop(Vec3 pos, float delay, Ref<BaseDropItem> drop);
  void Drop(Vec3 pos, Shared<const MonsterInfo> monsterData, bool isNight, float delay);
  void Drop(Vec3 pos, const std::vector<RewardItemData>& rewards, float delay);

  // The squad's radio call: a unit that joins it, or a strike on the leader's target.
  void SpawnTactical(Shared<UserNPC> npc, Shared<const TacticalInfo> data);
  // The shells fall at an angle off the vertical that is drawn between the two, in degrees.
  void SpawnTargetWeapon(Ref<BaseChar> owner, Shared<FireData> fireData, float delay, bool useLockon, float angleMin,
                         float angleMax, const std::string& sound, float soundDelay);
  // An aircraft that crosses the screen over `pos`; over its middle when `pos` is infinite.
  void SpawnAirObject(Ref<BaseChar> owner, const std::string& prefabName, float delay, Vec3 pos, Vec3 dir, float speed);

  bool HighSpec = true;  // The highest graphics level, which alone has the vignette and the weather.

 private:
  void OnAwake() override;
};
