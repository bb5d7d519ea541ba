/*
 * Picks colours by grade, quality, durability and injury; the grade and quality colours are parsed
 * from their text codes, so text and tint cannot differ.
 */
#include "foundation/GameColor.h"

#include "combat/Enums.h"

namespace GameColor {

std::string GetGradeCode(int grade, bool isGear) {
  constexpr int Rare = 2;
  constexpr const char* FromRare[] = {"#92D050", "#00B0F0", "#AC75D5", "#FFD85D"};
  // Grade 4 reads index 2, "#AC75D5"; grades below 2 or above 5 fall through to the plain colour.
  if (grade >= Rare && grade - Rare < std::ssize(FromRare)) return FromRare[grade - Rare];
  return isGear ? "#D6D6D6" : "#FFFFFF";
}

Rgba GetGrade(int grade, bool isGear) { return *Rgba::Parse(GetGradeCode(grade, isGear)); }
std::string GetQualityCode(int quality) { return quality == 2 ? "#F1C40F" : quality == 1 ? "#2ECC71" : "#FFFFFF"; }
Rgba GetQuality(int quality) { return *Rgba::Parse(GetQualityCode(quality)); }

Rgba GetDurability(float durabilityRate, Rgba defColor) {
  // Only exactly 0 counts as broken, so it is tested before the warning range, which would also
  // take it in.
  return durabilityRate == 0 ? DurabilityBroken : durabilityRate <= 0.31f ? DurabilityWarning : defColor;
}

Rgba GetInjury(eInjuryType injuryType) { return injuryType == eInjuryType::Dying ? Red : Rgba::FromHex(0x964ACE); }

}  // namespace GameColor
