#pragma once

#include "data/TableAccessor.h"

// A spent case or magazine that a weapon throws out.
struct ShellInfo {
  std::string ShellID;  // in capitals, or it cannot be found
  eShellType ShellType{};
  std::string Resource;            // a sprite of the collection "Game"
  std::vector<std::string> Sound;  // one is played when it lands
  float Scale = 0;
  int Sorting = 0;  // added to its sorting order
};

using ShellInfoTable = DataParser<std::string, ShellInfo>;

struct SHELL_INFO : TableAccessor<ShellInfoTable> {
  // Whatever the letter case of `id`, and whatever the locale.
  static Row Get(std::string_view id);
  static bool IsShoot(const Row& row);
  static bool IsReload(const Row& row) { return !IsShoot(row); }
};
