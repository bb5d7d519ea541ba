/*
 * Keeps one gauge for each combat-point formation; they fill together and empty one by one. Init
 * must run before AddCP: Max is not a described field, and while it is 0 a gauge can hold nothing.
 */
#include "player/squad/UserCombat.h"

#include "data/squad/FormationInfo.h"
#include "player/save/Records.h"

void UserCombatPoint::Describe(Schema<UserCombatPoint>& schema) { FIELDS(ID, Value); }

Shared<UserCombatPoint> UserCombatPoint::Create(const std::string& id) {
  const auto gauge = MakeShared<UserCombatPoint>();
  gauge->ID = id;
  return gauge;
}

void UserCombat::Describe(Schema<UserCombat>& schema) { FIELDS(CPList); }

void UserCombat::Init() {
  for (const auto& row : FORMATION_INFO::GetList(eFormationType::CP)) {
    if (!GetCP(row->FormationID)) CPList.push_back(UserCombatPoint::Create(row->FormationID));
  }
  // A gauge whose formation has no row stays listed, with a limit of 0.
  for (const auto& gauge : CPList) {
    const auto row = FORMATION_INFO::Get(gauge->ID);
    gauge->Max = row ? row->CombatPointMax : 0;
  }
}

void UserCombat::AddCP(float point) {
  for (const auto& gauge : CPList) gauge->AddValue(point);
}

void UserCombat::UseCP(const std::string& id) {
  if (const auto gauge = GetCP(id)) gauge->Value = 0;
}

Shared<UserCombatPoint> UserCombat::GetCP(const std::string& id) const {
  return Records::Find(CPList, &UserCombatPoint::ID, id);
}

int UserCombat::GetCPValue(const std::string& id) const {
  // Rounds down: 2.9 points read as 2.
  const auto gauge = GetCP(id);
  return gauge ? Math::ToInt(std::floor(gauge->Value)) : 0;
}
