/*
 * Binds the weapon table and derives from its rows the damage, magazine size, effects, sounds and
 * tuning parts of a weapon. Most methods read a single row and keep no state. The exception is the
 * set of best values, which Init gathers and the Higher methods return, so Init has to run before
 * them. Tuning parts go through one list of kinds that ties an item subtype to its slot, its
 * permission flag and its sprites. Some methods accept a null row while others read it at once, so
 * look before passing on a failed lookup.
 */
#include "data/weapons/WeaponInfo.h"

#include "data/NumberedColumns.h"
#include "data/items/ItemInfo.h"
#include "foundation/tables/DefineTable.h"
#include "player/USER.h"

DEFINE_TABLE(std::string, WeaponInfo) {
  COLUMNS(WeaponID);
  COLUMNS(WeaponType, WeaponHandType, MasteryID);
  // Shell ids are stored in capitals, so the reference is brought to the same form.
  COLUMNS(ShellID).Row("ShellInfo").UpperCased();
  COLUMNS(ReloadShellID, ReloadAni, ReloadEndAni);
  COLUMNS(ReloadSound).Sound();
  COLUMNS(ReloadEndSound);
  COLUMNS(AttackFX).Effect();
  COLUMNS(AttackSound).Sound();
  COLUMNS(AttackFX2, AttackFX2Timing).Effect();
  COLUMNS(AttackSound2, AttackSound2Timing).Sound();
  COLUMNS(MuzzleFX, MuzzleLowFX, SuppressorFX).Effect();
  COLUMNS(FireSound, SuppressorSound).Sound();
  COLUMNS(CamShakePower, CamShakeDuration, IsChamber, SpendAmmo, TargetingRange, FireFailRate, ReloadFailRate,
          ImmuneStrongHit, BustSubTypeID, DamageQ0, DamageQ1, DamageQ2, StrongHitRate, ShieldDmgRate, VehicleDmgRate,
          FurryDmgRate, HumanDmgRate, WilderDmgRate, TitanDmgRate, FireCount, FireRate, ReloadTime, Control, Range,
          HeadDmgRate, UpperBodyDmgRate, LowerBodyDmgRate, Mobility);
  // Names a whole group of FireInfo rows, which is why it refers to FireID and not to that table's
  // key.
  COLUMNS(FireID).Row("FireInfo", "FireID");
  COLUMNS(FireKB_Power, FireKB_Time, FireMoveSpeed, Piercing, Magazine, MagazineT1, MagazineT2, MagazineT3, MagazineT4,
          MagazineT5, AimPenaltyFire, AimPenaltyMove, AimPenaltyMin, AimPenaltyMax, DurationPenaltyMax,
          AimPenaltyDecrease);
  COLUMNS(BaseMag, BaseStock).Asset("sprite").As("Weapons/{0}");
  COLUMNS(BaseFlashHider).Row("MuzzleInfo");
  COLUMNS(TuningMag, TuningGrip, TuningStock, TuningLaser, TuningLight, TuningSight, TuningSuppressor, TuningFlashHider,
          TuningBullet);
  COLUMNS(MagTuning, GripTuning).Asset("sprite").As("Weapons/{0}");
  COLUMNS(LaserTuning).Row("LaserPointInfo");
  COLUMNS(LightTuning, SightTuning, StockTuning).Asset("sprite").As("Weapons/{0}");
  COLUMNS(SuppressorTuning, FlashHiderTuning).Row("MuzzleInfo");
  COLUMNS(UIPos, ShootPos, ShellPos, TuningMagPos, TuningGripPos, TuningStockPos, TuningLaserPos, TuningLightPos,
          TuningSightPos, TuningMuzzlePos);
}

namespace {

struct Maxima {
  int Damage = 0;
  // Lower is better here, so the search starts at 2 and can only go down; a weapon with a longer
  // interval leaves it unchanged. The other fields start at 0 and go up.
  float FireRate = 2;
  float Control = 0;
  float Range = 0;
};

// Filled by Init alone. Until then the Higher methods return the starting values above.
PerRun<Maxima> Best;

// The columns that belong to one kind of tuning part.
struct PartKind {
  eItemSubType SubType;
  eTuningPartSlot Slot;
  // A pointer to the column, not its value, so that one constant list serves every weapon row.
  bool WeaponInfo::* Accepted;
  // Null for a kind that has no sprites on the weapon, so it must be tested before use.
  std::vector<std::string> WeaponInfo::* Sprites;
};

// Suppressor and MuzzleBrake share the Muzzle slot, so a slot may match two entries while a
// subtype matches one at most. A new kind of part needs an entry here, or IsPossibleTuning refuses
// it and GetTuningPart finds no sprite.
constexpr PartKind kPartKinds[] = {
    {eItemSubType::Mag, eTuningPartSlot::Mag, &WeaponInfo::TuningMag, &WeaponInfo::MagTuning},
    {eItemSubType::ForeGrip, eTuningPartSlot::Grip, &WeaponInfo::TuningGrip, &WeaponInfo::GripTuning},
    {eItemSubType::Stock, eTuningPartSlot::Stock, &WeaponInfo::TuningStock, &WeaponInfo::StockTuning},
    {eItemSubType::LaserPointer, eTuningPartSlot::Laser, &WeaponInfo::TuningLaser, &WeaponInfo::LaserTuning},
    {eItemSubType::Light, eTuningPartSlot::Light, &WeaponInfo::TuningLight, &WeaponInfo::LightTuning},
    {eItemSubType::Sight, eTuningPartSlot::Sight, &WeaponInfo::TuningSight, &WeaponInfo::SightTuning},
    {eItemSubType::Suppressor, eTuningPartSlot::Muzzle, &WeaponInfo::TuningSuppressor, &WeaponInfo::SuppressorTuning},
    {eItemSubType::MuzzleBrake, eTuningPartSlot::Muzzle, &WeaponInfo::TuningFlashHider, &WeaponInfo::FlashHiderTuning},
    {eItemSubType::Bullet, eTuningPartSlot::Bullet, &WeaponInfo::TuningBullet, nullptr},
};

// Null for a subtype that is not a tuning part; both callers test for it.
const PartKind* KindOf(eItemSubType subType) {
  for (const PartKind& kind : kPartKinds) {
    if (kind.SubType == subType) return &kind;
  }
  return nullptr;
}

}  // namespace

void WEAPON_INFO::Init() {
  Maxima& best = *Best;
  // The damage doubles as the sign that the scan has run, since a finished scan normally leaves it
  // above 0.
  if (best.Damage != 0) return;
  best = {};
  for (const Row& row : All()) {
    // Weapons without a mastery are never held by the player, and counting them would stretch the
    // scale.
    if (row->MasteryID.empty()) continue;
    // Quality 2 alone represents the weapon, so the damage of lower qualities is measured on that
    // same scale.
    best.Damage = std::max(best.Damage, row->DamageQ2);
    best.FireRate = std::min(best.FireRate, row->FireRate);
    best.Control = std::max(best.Control, row->Control);
    best.Range = std::max(best.Range, static_cast<float>(row->Range));
  }
}

int WEAPON_INFO::HigherDamage() { return Best->Damage; }
float WEAPON_INFO::HigherFireRate() { return Best->FireRate; }
float WEAPON_INFO::HigherControl() { return Best->Control; }
float WEAPON_INFO::HigherRange() { return Best->Range; }

Shared<const ItemInfo> WEAPON_INFO::GetItemInfo(const Row& row) { return ITEM_INFO::Get(row->WeaponID); }

eWeaponHandType WEAPON_INFO::GetHandType(std::string_view id) {
  const Row row = Get(id);
  return row ? row->WeaponHandType : eWeaponHandType::None;
}

std::string WEAPON_INFO::GetMasteryID(std::string_view id) {
  const Row row = Get(id);
  return row ? row->MasteryID : std::string();
}

// A type from AR to HG gives the condition one number higher, so type 3 gives condition 4. A class
// of gun inserted into one enumeration must go into the same place in the other, or the later ones
// shift.
eActiveCondition WEAPON_INFO::GetActiveCondition(const Row& row) {
  // The two enumerations list the classes of gun in the same order, the conditions after their None.
  if (!row || row->WeaponType < eWeaponType::AR || row->WeaponType > eWeaponType::HG) return eActiveCondition::None;
  return static_cast<eActiveCondition>(static_cast<int>(row->WeaponType) + 1);
}

// Judged by the reload animation and not by the weapon type, so a change of ReloadAni in the table
// changes this answer too.
bool WEAPON_INFO::IsBoltAction(const Row& row) {
  return row && (row->ReloadAni == eAnimClipType::Reload_03 || row->ReloadAni == eAnimClipType::Reload_05);
}

// The suppressor is tested first, so a suppressed shot has the same effect on low-spec devices.
// The row must exist, which UseMuzzleFX can tell beforehand.
std::string WEAPON_INFO::GetMuzzleFX(const Row& row, bool isSuppressor) {
  if (isSuppressor) return row->SuppressorFX;
  return USER::IsLowSpec() ? row->MuzzleLowFX : row->MuzzleFX;
}

// A sound named Shot with num 2 gives Shot_2, while 0 or less gives the bare name.
std::string WEAPON_INFO::GetFireSound(const Row& row, int num, bool isSuppressor) {
  const std::string& name = isSuppressor ? row->SuppressorSound : row->FireSound;
  return num > 0 ? name + '_' + std::to_string(num) : name;
}

int WEAPON_INFO::GetDamage(const Row& row, int quality) {
  return Nth(quality, row->DamageQ0, row->DamageQ1, row->DamageQ2);
}

// Grades count from 0 but the columns from 1: grade 0 reads MagazineT1 and grade 4 reads
// MagazineT5. A grade outside that range, such as -1, gives the plain magazine.
int WEAPON_INFO::GetMagazine(const Row& row, int tuningPartsGrade) {
  if (tuningPartsGrade < 0 || tuningPartsGrade > 4) return row->Magazine;
  return Nth(tuningPartsGrade, row->MagazineT1, row->MagazineT2, row->MagazineT3, row->MagazineT4, row->MagazineT5);
}

// With a minimum of 2, a maximum of 10 and DurationPenaltyMax 0.5, an aim penalty of 6 is halfway
// and gives 0.25. The result is not capped here: a penalty of 14 would give 0.75.
float WEAPON_INFO::GetDurationPenalty(const Row& row, float aimPenalty) {
  if (!row) return 0;
  const float excess = aimPenalty - row->AimPenaltyMin;
  const float span = row->AimPenaltyMax - row->AimPenaltyMin;
  // The test of the span also prevents a division by zero when minimum and maximum are equal.
  return excess > 0 && span > 0 ? excess / span * row->DurationPenaltyMax : 0;
}

bool WEAPON_INFO::IsPossibleTuning(const Row& row, eItemSubType subType) {
  const PartKind* kind = KindOf(subType);
  return row && kind && (*row).*kind->Accepted;
}

// One accepted kind is enough: a weapon that takes suppressors but no muzzle brakes still has a
// usable Muzzle slot. Ask by subtype to learn whether a particular part fits.
bool WEAPON_INFO::IsPossibleTuning(const Row& row, eTuningPartSlot slot) {
  return row && std::any_of(std::begin(kPartKinds), std::end(kPartKinds),
                            [&](const PartKind& kind) { return kind.Slot == slot && (*row).*kind.Accepted; });
}

// Magazine, stock and muzzle are the slots with a piece of their own; any other slot, like an
// unknown id, gives an empty string.
std::string WEAPON_INFO::GetBasePart(std::string_view id, eTuningPartSlot partSlot) {
  const Row row = Get(id);
  if (row && partSlot == eTuningPartSlot::Mag) return row->BaseMag;
  if (row && partSlot == eTuningPartSlot::Stock) return row->BaseStock;
  if (row && partSlot == eTuningPartSlot::Muzzle) return row->BaseFlashHider;
  return {};
}

// Finds the sprite column through the part's subtype, so it needs both a row and a part. It does
// not check whether the weapon accepts the part; IsPossibleTuning does that.
std::string WEAPON_INFO::GetTuningPart(const Row& row, const Shared<const ItemInfo>& part) {
  const PartKind* kind = KindOf(part->ItemSubType);
  if (!kind || !kind->Sprites) return {};
  const std::vector<std::string>& sprites = (*row).*kind->Sprites;
  // Item grades count from 1, unlike the grades of GetMagazine, so grade 1 takes the first sprite.
  // With three sprites, grades 0 and 4 both give an empty string instead of reading outside the
  // list.
  return part->ItemGrade >= 1 && part->ItemGrade <= std::ssize(sprites) ? sprites[part->ItemGrade - 1] : std::string();
}
