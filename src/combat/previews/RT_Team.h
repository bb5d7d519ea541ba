#pragma once

#include "combat/TeamChar.h"
#include "combat/previews/CharPreview.h"

// The preview of a squad character, in its own equipment or in a given set.
class RT_Team : public CharPreview<TeamChar> {
 public:
  void Load(Shared<UserChar> data, int index);
  using TeamChar::Reload;
  void Reload() override;
  // Wears these items, by id, in place of its own.
  void SetCustom(const std::vector<std::string>& equipments);

  bool IsLeader() const override { return false; }
  bool lsChangedAnimCategory() override { return BaseChar::lsChangedAnimCategory(); }
  void FindWeaponParts(Shared<ItemData> weapon) override;
  void UpdateItemDurability() override {}
  void RemoveMinimap() override {}
  void Move(Vec3, float, bool, bool) override {}
  void UpdateLightPoint() override {}

  bool IsCustom = false;

 private:
  void Undress();
  void ShowEquipment();
};
