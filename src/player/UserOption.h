#pragma once

#include "data/Enums.h"
#include "engine/Core.h"

enum class eInventorySorting { Date, Type };
enum class eWorldMapMoreInfoType { NOTHING, PROGRESS, AREA, MAX };

// The player's options.
class UserOption {
 public:
  static void Describe(Schema<UserOption>& schema);

  // Takes the device's language, or English.
  void Awake();
  // The language's name.
  std::string CurLanguageString() const;

  eLanguage Language = eLanguage::ENG;
  eSpec Spec = eSpec::VERYHIGH;  // the graphics level
  bool ChooseSpec = false;       // the player has chosen it
  bool IsFixJoystick = false;
  bool IsDmgDisplay = true;  // floating numbers
  bool IsSleep = true;       // the screen may time out
  bool ShowHelmet = true, ShowSkin = true;
  bool IsAuto = false;  // the leader fires whenever it has a target
  float SoundScale = 1, MusicScale = 1;
  // The lists include the recipes for which materials are lacking.
  bool ShowLackMaterial_Production = true, ShowLackMaterial_Cooking = true;
  eInventorySorting InventorySorting{}, StorageSorting{};
  eWorldMapMoreInfoType WorldMapMoreInfoType{};
};
