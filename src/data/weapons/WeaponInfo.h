#pragma once

#include "data/TableAccessor.h"

struct ItemInfo;

// A gun, a grenade, a knife or a monster's attack. A weapon that can be carried shares its key with its item row.
// "Hundredths" and "quarters" are of a world unit.
struct WeaponInfo {
  std::string WeaponID;
  eWeaponType WeaponType{};
  eWeaponHandType WeaponHandType{};  // how it is held: picks the animation category and the slots drawn
  std::string MasteryID;             // the mastery that it trains; empty for a weapon that the player never holds

  std::string ShellID;  // the spent case
  std::string ReloadShellID;
  eAnimClipType ReloadAni{}, ReloadEndAni{};  // Reload_03 and Reload_05 load round by round
  std::string ReloadSound;
  std::string ReloadEndSound;
  std::string AttackFX;  // played on the attacker
  std::string AttackSound;
  // A second effect and sound, and their delays in seconds.
  std::string AttackFX2;
  float AttackFX2Timing = 0;
  std::string AttackSound2;
  float AttackSound2Timing = 0;
  std::string MuzzleFX, MuzzleLowFX, SuppressorFX;  // none of them plays when MuzzleFX is empty
  std::string FireSound, SuppressorSound;           // neither plays when FireSound is empty
  float CamShakePower = 0, CamShakeDuration = 0;    // when the leader fires

  bool IsChamber = false;  // reloading before the magazine is empty keeps one more round
  int SpendAmmo = 0;
  int TargetingRange = 0;                      // hundredths
  float FireFailRate = 0, ReloadFailRate = 0;  // chances, 0 to 1
  bool ImmuneStrongHit = false;
  std::string BustSubTypeID;
  int DamageQ0 = 0, DamageQ1 = 0, DamageQ2 = 0;  // of one projectile, by the item's quality
  float StrongHitRate = 0;
  // Factors by what is hit.
  float ShieldDmgRate = 0, VehicleDmgRate = 0, FurryDmgRate = 0, HumanDmgRate = 0, WilderDmgRate = 0, TitanDmgRate = 0;
  int FireCount = 0;                                                  // shots in a monster's volley
  float FireRate = 0;                                                 // seconds between shots
  float ReloadTime = 0;                                               // seconds
  float Control = 0;                                                  // narrows the spread
  int Range = 0;                                                      // hundredths
  float HeadDmgRate = 0, UpperBodyDmgRate = 0, LowerBodyDmgRate = 0;  // factors by where it hits
  float Mobility = 0;                                                 // added to the holder's mobility rate
  std::string FireID;                                                 // the fire group
  float FireKB_Power = 0, FireKB_Time = 0;
  float FireMoveSpeed = 0;  // added to the mobility rate while firing
  int Piercing = 0;
  int Magazine = 0;  // rounds without a magazine part
  // With one of tuning grade 0 to 4.
  int MagazineT1 = 0, MagazineT2 = 0, MagazineT3 = 0, MagazineT4 = 0, MagazineT5 = 0;

  // Aim penalty, in degrees of spread: each shot adds some, moving raises its floor, and it wears off by the second.
  float AimPenaltyFire = 0, AimPenaltyMove = 0, AimPenaltyMin = 0, AimPenaltyMax = 0;
  float DurationPenaltyMax = 0;  // the extra share of its distance that a shot may fly at the worst aim
  float AimPenaltyDecrease = 0;

  std::string BaseMag, BaseStock;  // sprites drawn while no such part is fitted
  std::string BaseFlashHider;
  // The parts that it accepts.
  bool TuningMag = false, TuningGrip = false, TuningStock = false, TuningLaser = false, TuningLight = false,
       TuningSight = false, TuningSuppressor = false, TuningFlashHider = false, TuningBullet = false;
  // Sprites of fitted parts, by the part's item grade from 1.
  std::vector<std::string> MagTuning, GripTuning;
  std::vector<std::string> LaserTuning;
  std::vector<std::string> LightTuning, SightTuning, StockTuning;
  std::vector<std::string> SuppressorTuning, FlashHiderTuning;

  Vec2 UIPos;               // offset of its picture in windows and on a dropped box
  Vec2 ShootPos, ShellPos;  // muzzle and ejection port, in quarters
  // Where parts sit, in quarters.
  Vec2 TuningMagPos, TuningGripPos, TuningStockPos, TuningLaserPos, TuningLightPos, TuningSightPos;
  Vec2 TuningMuzzlePos;  // replaces ShootPos while there is a muzzle part
};

using WeaponInfoTable = DataParser<std::string, WeaponInfo>;

struct WEAPON_INFO : TableAccessor<WeaponInfoTable> {
  // Finds, once, the best values among the player's weapons: the full scale of the bars in the item windows.
  static void Init();
  static int HigherDamage();
  static float HigherFireRate();  // the shortest interval
  static float HigherControl();
  static float HigherRange();

  static Shared<const ItemInfo> GetItemInfo(const Row& row);
  static eWeaponHandType GetHandType(std::string_view id);
  static std::string GetMasteryID(std::string_view id);
  static eActiveCondition GetActiveCondition(const Row& row);
  static bool IsMelee(const Row&) { return false; }  // knives too are fired like guns
  static bool IsBoltAction(const Row& row);

  static bool UseMuzzleFX(const Row& row) { return row && !row->MuzzleFX.empty(); }
  static std::string GetMuzzleFX(const Row& row, bool isSuppressor);
  static bool UseFireSound(const Row& row) { return row && !row->FireSound.empty(); }
  // With `num` above 0, that numbered variant of the sound.
  static std::string GetFireSound(const Row& row, int num, bool isSuppressor);

  static int GetDamage(const Row& row, int quality);
  // Pass -1 when no magazine part is fitted.
  static int GetMagazine(const Row& row, int tuningPartsGrade);
  // The extra share of its distance that a shot may fly.
  static float GetDurationPenalty(const Row& row, float aimPenalty);

  static bool IsPossibleTuning(const Row& row, eItemSubType subType);
  static bool IsPossibleTuning(const Row& row, eTuningPartSlot slot);
  // The sprite of the weapon's own piece in a slot, and that of a fitted part; empty for none.
  static std::string GetBasePart(std::string_view id, eTuningPartSlot partSlot);
  static std::string GetTuningPart(const Row& row, const Shared<const ItemInfo>& part);
};
