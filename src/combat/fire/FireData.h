#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

class ItemData;
struct FireInfo;
struct WeaponInfo;

// How a monster makes its entrance.
NAMED_ENUM(eSpawnEffectType, None, CharAnim, WARNING, Fade);

// The fire rows that leave together in one shot.
using FireGroup = std::vector<Shared<const FireInfo>>;

// The numbered groups of one fire id, which successive shots play in turn.
class FireCycle {
 public:
  std::map<int, FireGroup> FireDic;
  int FireNum = 1;  // The group that plays next.

 protected:
  void Load(std::string_view fireID);
  bool Next(FireGroup& list);
};

// A weapon ready to be fired: its item, its row and its fire groups. Always held as a Shared, because queued attack
// steps and pending shots outlive whoever made it.
class FireData : public FireCycle, public SharesItself<FireData> {
 public:
  static Shared<FireData> Create(const std::string& weaponID);
  // Fires nothing: for attack steps that only play a clip.
  static Shared<FireData> NONE();

  void Set(const std::string& weaponID);
  // A `maxAmmo` of 0 takes the magazine from the weapon's row.
  void Set(Shared<ItemData> item, int maxAmmo);
  void Reset();

  // Hands out the next group. False, with `list` empty, when there is none.
  bool Fire(FireGroup& list);

  // With `update`, a smaller magazine cuts down what is loaded; a round in the chamber stays.
  void SetMagazine(int curMaxAmmo, bool update);
  void SetSuppressor(bool isSuppressor) { IsSuppressor = isSuppressor; }
  void SetSoundCount(int count);
  Shared<FireData> SetDropData(Vec3 dir);
  Shared<FireData> SetSpawnData(eSpawnEffectType type);

  bool Valid() const { return static_cast<bool>(Data); }
  bool IsDrop() const { return DropDir != Vec3(); }
  int Count() const { return MaxAmmo; }
  int CurAmmo() const;
  void SetCurAmmo(int ammo);

  // From the weapon's row; without one, nothing.
  int GetDamage() const;
  int Range() const;  // Hundredths of a unit.
  int FireCount() const;
  float FireRate() const;
  float FireFailRate() const;  // Per cent, like the next.
  float ReloadFailRate() const;
  eAnimClipType ReloadAni() const;
  eAnimClipType ReloadFailAni() const;
  std::string ReloadSound() const;

  eFireBone GetFireBone() const;
  // The middle of the whole pattern, from the fire point of a shooter that aims along `dir`.
  Vec3 GetCenter(Vec3 dir) const;

  Shared<ItemData> Item;
  Shared<const WeaponInfo> Data;
  bool IsSuppressor = false;
  int SoundNum = 0;    // The variant of the fire sound; 0 is the plain name.
  int SoundCount = 0;  // The variants that it goes through.
  int MaxAmmo = 0;
  Vec3 DropDir;  // The way that dropped projectiles fall.
  eSpawnEffectType SpawnEffectType = eSpawnEffectType::None;
};
