/*
 * Binds the spent cases and magazines, finds them by an id in any letter case, and tells those
 * thrown out by firing from the rest.
 */
#include "data/weapons/ShellInfo.h"

#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, ShellInfo) {
  COLUMNS(ShellID);
  COLUMNS(ShellType);
  COLUMNS(Resource).Asset("sprite").As("Game/{0}").Required();
  COLUMNS(Sound).Sound();
  COLUMNS(Scale).Positive();
  COLUMNS(Sorting);
}

// The qualified name reaches the base lookup that this one hides; without it the method would call
// itself.
SHELL_INFO::Row SHELL_INFO::Get(std::string_view id) { return TableAccessor::Get(Strings::Upper(id)); }

bool SHELL_INFO::IsShoot(const Row& row) {
  return row->ShellType == eShellType::ShootBounce || row->ShellType == eShellType::ShootDrop;
}
