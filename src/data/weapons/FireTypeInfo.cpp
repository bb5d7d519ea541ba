/*
 * Lists the fire modes offered to the player, or those that are not, and reads the bonuses of a
 * mode. The three numbered pairs of option columns are gathered into one set of slots, from which
 * both the list of options and the value for one type are taken.
 */
#include "data/weapons/FireTypeInfo.h"

#include "data/NumberedColumns.h"
#include "foundation/tables/DefineTable.h"

DEFINE_TABLE(std::string, FireTypeInfo) {
  COLUMNS(FireTypeID);
  COLUMNS(IsCharUse);
  COLUMNS(FireTypeName).TextKey();
  COLUMNS(Icon).Sprite();
  COLUMNS(DECS);
  COLUMNS(BustTypeID).Row("BustTypeInfo");
  COLUMNS(Option1Type, Option1Value, Option2Type, Option2Value, Option3Type, Option3Value);
}

namespace {

// A further pair of columns has to be added to the slot count, to this list and to the table's
// columns together.
OptionSlots<3> SlotsOf(const FireTypeInfo& row) {
  return {
      {{row.Option1Type, row.Option1Value}, {row.Option2Type, row.Option2Value}, {row.Option3Type, row.Option3Value}}};
}

}  // namespace

FIRE_TYPE_INFO::Rows FIRE_TYPE_INFO::GetList(bool isCharUse) {
  return Where([isCharUse](const FireTypeInfo& row) { return row.IsCharUse == isCharUse; });
}

std::vector<OptionData> FIRE_TYPE_INFO::GetOptions(const Row& row) {
  return row ? SlotsOf(*row).List() : std::vector<OptionData>();
}

// Without a row there is no bonus, so the value is 0.
float FIRE_TYPE_INFO::GetValue(const Row& row, eOptionType optionType) {
  return row ? SlotsOf(*row).Sum(optionType) : 0;
}
