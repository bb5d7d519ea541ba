#pragma once

#include "data/TableAccessor.h"

// A buff or a debuff: which stats it changes and how it looks. Its values and duration come from whoever applies it.
struct BuffInfo {
  std::string BuffID;
  bool IsBuff = false, CanElite = false, CanBoss = false, CanMachine = false;
  std::string BuffIcon;
  bool UseRotation = false;  // the effect turns with its bearer
  std::string BuffEffect;
  std::string BuffSound;
  Rgba BuffColor = Rgba::Clear;  // the bearer's tint; all zero for none
  eOptionType Option1Type{}, Option2Type{}, Option3Type{};
  bool IsStun = false;
};

using BuffInfoTable = DataParser<std::string, BuffInfo>;

struct BUFF_INFO : TableAccessor<BuffInfoTable> {
  // Whether a monster of that rank can be given the buff. An id without a row can.
  static bool ConfirmMonster(std::string_view id, eMonsterType monsterType);
};
