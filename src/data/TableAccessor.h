#pragma once

#include <algorithm>

#include "data/Enums.h"
#include "foundation/tables/DataParser.h"

// The registry's table of that type (DataManager.cpp); an empty one when there is no registry.
const IDataParser& FindTable(const TableType& type);

// What every accessor (ITEM_INFO, FISH_INFO...) has. An accessor derives from this and adds its own lookups; one that
// overloads Get or Valid says `using TableAccessor::Get;`. An empty id matches no row.
template <class TTable>
struct TableAccessor {
  using Record = typename TTable::Record;
  using Row = Shared<const Record>;
  using Rows = std::vector<Row>;

  // Good until the registry is rebuilt: keep rows, never the table.
  static const TTable& Table() { return static_cast<const TTable&>(FindTable(TableTypeOf<Record>())); }
  static const Rows& All() { return Table().DataList(); }
  static int Total() { return Table().Total(); }
  static Row Get(typename TTable::KeyView key) { return Table().GetData(key); }
  static bool Valid(typename TTable::KeyView key) { return Table().Valid(key); }

  // The rows, or the first row, for which test(const Record&) holds, in file order.
  template <class Test>
  static Rows Where(Test test) {
    Rows rows;
    for (const Row& row : All()) {
      if (test(*row)) rows.push_back(row);
    }
    return rows;
  }
  template <class Test>
  static Row First(Test test) {
    for (const Row& row : All()) {
      if (test(*row)) return row;
    }
    return {};
  }

  // The same by the text in one column: Where(&RandItemInfo::RandItemID, id).
  static Rows Where(std::string Record::* column, std::string_view id) {
    return Where([&](const Record& row) { return !id.empty() && row.*column == id; });
  }
  static Row First(std::string Record::* column, std::string_view id) {
    return First([&](const Record& row) { return !id.empty() && row.*column == id; });
  }

  // Ascending by one column; equal rows keep their order.
  template <class Value>
  static Rows SortedBy(Value Record::* column, Rows rows) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) { return (*a).*column < (*b).*column; });
    return rows;
  }
};
