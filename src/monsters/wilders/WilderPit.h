#pragma once

#include <array>

#include "monsters/EnemyChar.h"

// A nest summons its first wave when the battle starts, and one more as its HP passes each fifth, at most one a think.
// The nests differ only in their number, which names their weapons and chooses a column of the wave table.
class WilderPit : public EnemyChar {
 public:
  static void Describe(Schema<WilderPit>& schema) {
    schema.Inherit<EnemyChar>();
    FIELDS(DelayTime);
  }

  virtual int Number() const = 0;

  float DelayTime = 4;  // before each summons; kept from life to life
  int MonsterWave = 0;

 private:
  struct Wave {
    float HP;                       // due at this HP or less
    std::array<int, 3> Count;       // for nests 2, 3 and 4, and 5 to 8
    std::array<int, 4> Weapons[3];  // numbered from 1, for the same columns
  };
  static constexpr std::array<int, 4> kFirst = {1, 2, 3, 4};
  static constexpr std::array<int, 4> kLate = {1, 2, 5, 6};
  static constexpr std::array<int, 4> kLateMiddle = {2, 3, 5, 6};
  static constexpr std::array<Wave, 5> kWaves = {{
      {100, {3, 4, 5}, {kFirst, kFirst, kFirst}},
      {80, {3, 4, 5}, {kFirst, kFirst, kFirst}},
      {60, {4, 5, 5}, {kLate, kLateMiddle, kLate}},
      {40, {4, 5, 5}, {kLate, kLateMiddle, kLate}},
      {20, {5, 6, 6}, {kLate, kLateMiddle, kLate}},
  }};

  int Column() const { return Number() <= 2 ? 0 : Number() <= 4 ? 1 : 2; }

  void InitAIBattle() override;
  void UpdateBattle(float, Vec3, Vec3) override;

  std::array<Shared<FireData>, 6> FireDatas;  // FireData_1 to FireData_6
};
