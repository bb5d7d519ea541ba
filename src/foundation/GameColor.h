/*
 * Holds named colours as compile-time constants, and declares the functions that choose a colour
 * from a game value. Grade and quality come in two forms: a text code, which can go into the
 * colour tag of Extension::GetColorText, and an Rgba parsed from that code. Durability and injury
 * give an Rgba alone.
 */
#pragma once

#include "engine/Core.h"

// Declared without its values, so users of the palette need not include the combat enums. This
// form fixes the underlying type as int, and the full definition has to agree.
enum class eInjuryType;

// The palette of texts and marks, and the colours of grade, quality, durability and injury.
namespace GameColor {

// Block and BeaconLight hold the same value, as does the code for quality 2, but none refers to
// another: a change here reaches only the users of this name.
inline constexpr Rgba Yellow = Rgba::FromHex(0xF1C40F);
inline constexpr Rgba Orange = Rgba::FromHex(0xFFC000);
inline constexpr Rgba Orange2 = Rgba::FromHex(0xFFF36B);
inline constexpr Rgba Gray = Rgba::FromHex(0xA8A8A8);
inline constexpr Rgba Gray2 = Rgba::FromHex(0xBFBFBF);
inline constexpr Rgba Red = Rgba::FromHex(0xFF0000);
inline constexpr Rgba Emerland = Rgba::FromHex(0x2ECC71);
inline constexpr Rgba LearderName = Rgba::FromHex(0x92D050);
inline constexpr Rgba NeedRepair = Rgba::FromHex(0xE60000);
inline constexpr Rgba NotEnough = Rgba::FromHex(0x7F7F7F);
inline constexpr Rgba NotEnoughItem = Rgba::FromHex(0xC00000);
inline constexpr Rgba InteractionBar = Rgba::FromHex(0x44546A);
inline constexpr Rgba BurstBar = Rgba::FromHex(0x203864);
inline constexpr Rgba Dmg = Rgba::FromHex(0xFF8127);
inline constexpr Rgba DmgHead = Rgba::FromHex(0xFF3E3E);
inline constexpr Rgba Heal = Rgba::FromHex(0x70AD47);
inline constexpr Rgba Block = Rgba::FromHex(0xF1C40F);
inline constexpr Rgba LevelUp = Rgba::FromHex(0xFEBF0F);
inline constexpr Rgba CharDmg = Rgba::FromHex(0x800000);
inline constexpr Rgba CharDied = Rgba::FromHex(0x808080);
inline constexpr Rgba Buff = Rgba::FromHex(0x3498DB);
inline constexpr Rgba Debuff = Rgba::FromHex(0xE74C3C);
inline constexpr Rgba BeaconLight = Rgba::FromHex(0xF1C40F);
inline constexpr Rgba ComparePositive = Rgba::FromHex(0x3EBC1A);
inline constexpr Rgba CompareNegative = Rgba::FromHex(0xFF4445);
inline constexpr Rgba CompareSame = Rgba::FromHex(0xBCA31A);
inline constexpr Rgba DisableItem = Rgba::FromHex(0x021E34);
inline constexpr Rgba LvUp = Rgba::FromHex(0x00D9FF);
// Six hex digits have no place for alpha, so it is set separately.
inline constexpr Rgba Laser = Rgba::FromHex(0xB7B7B7).WithAlpha(0.8f);
inline constexpr Rgba Interaction = Rgba::FromHex(0x87F32D);
inline constexpr Rgba Mission = Rgba::FromHex(0x00B0F0);
inline constexpr Rgba DurabilityWarning = Rgba::FromHex(0xFFF26B);
inline constexpr Rgba DurabilityBroken = Rgba::FromHex(0xFF0000);
inline constexpr Rgba NotInGatheringObj = Rgba::FromHex(0x7F7F7F);

// `isGear` matters only for grades outside 2 to 5, where gear gets grey and the rest white.
std::string GetGradeCode(int grade, bool isGear = false);
Rgba GetGrade(int grade, bool isGear = false);
std::string GetQualityCode(int quality);
Rgba GetQuality(int quality);
// `durabilityRate` is the share of the maximum that is left.
Rgba GetDurability(float durabilityRate, Rgba defColor = Rgba::White);
Rgba GetInjury(eInjuryType injuryType);

}  // namespace GameColor
