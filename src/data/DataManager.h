#pragma once

#include <span>

#include "foundation/DontDestroy.h"
#include "foundation/tables/DataParser.h"
#include "foundation/tables/TableType.h"

// The registry of design data. It reads every table when it is made, so that nothing is loaded during play. Game code
// reaches the rows through the accessors (ITEM_INFO, STRING...), which make the registry if there is none.
class DataManager : public DontDestroy<DataManager> {
 public:
  // The names of the game's tables, in the order they are read.
  static std::span<const std::string_view> TableNames();

  // Null when there is no registry or it has not built that table.
  template <class TTable>
  static const TTable* Find() {
    return static_cast<const TTable*>(Find(TableTypeOf<typename TTable::Record>()));
  }
  static const IDataParser* Find(const TableType& type);

  void Load();
  // The tables whose shipped files were altered or could not be deciphered: the pack is damaged.
  std::vector<std::string> DamagedTables() const;
  // Puts a table in the place of the one of its type.
  void Add(std::unique_ptr<IDataParser> table);

 protected:
  void OnAwake() override { Load(); }

 private:
  std::vector<std::shared_ptr<const IDataParser>> datas;  // by TableType::Slot
};
