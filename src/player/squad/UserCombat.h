#pragma once

#include "engine/Core.h"

// The gauge of one formation that is bought with combat points.
class UserCombatPoint {
 public:
  static void Describe(Schema<UserCombatPoint>& schema);
  static Shared<UserCombatPoint> Create(const std::string& id);

  void AddValue(float add) { Value = std::min(static_cast<float>(Max), Value + add); }

  std::string ID;  // the formation's
  float Value = 0;

  int Max = 0;
};

// The squad's combat points: they fill every gauge, and a formation empties its own.
class UserCombat {
 public:
  static void Describe(Schema<UserCombat>& schema);

  void Init();
  void AddCP(float point);
  void UseCP(const std::string& id);
  Shared<UserCombatPoint> GetCP(const std::string& id) const;
  // Whole points.
  int GetCPValue(const std::string& id) const;

  std::vector<Shared<UserCombatPoint>> CPList;
};
