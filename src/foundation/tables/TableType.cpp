/*
 * Keeps the registry of all table types, filled by Register during static initialisation and
 * searched by name afterwards. Parsers and callers hold references to its entries, so an entry
 * stays at one address once it is added.
 */
#include "foundation/tables/TableType.h"

#include "foundation/tables/DataParser.h"

namespace {

struct Registry {
  std::deque<TableType> Types;  // never moves its elements
  std::vector<const TableType*> All;
};

// Tables register themselves from static initialisers, in no particular order.
Registry& TheRegistry() {
  // Built on the first call, so whichever initialiser runs first finds it ready.
  static Registry registry;
  return registry;
}

}  // namespace

const TableType* TableType::Find(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &TableType::Name);
  return found == All().end() ? nullptr : *found;
}

const std::vector<const TableType*>& TableType::All() { return TheRegistry().All; }

const TableType& TableType::Register(TableType type) {
  Registry& registry = TheRegistry();
  TableType& kept = registry.Types.emplace_back(std::move(type));
  // The slot is the type's position in All: the first table gets 0.
  kept.Slot = static_cast<int>(registry.All.size());
  // Made from `kept`, not from the parameter, because the parser stores a reference to its type.
  kept.Empty = kept.Make();
  registry.All.push_back(&kept);
  return kept;
}

std::unique_ptr<IDataParser> TableType::Make() const { return MakeParser(*this); }

int TableType::IndexOf(std::string_view column) const {
  const auto found = std::ranges::find(Columns, column, &Column::Name);
  return found == Columns.end() ? -1 : static_cast<int>(found - Columns.begin());
}

const TableType& TableTypeNamed(std::string_view record) {
  const TableType* type = TableType::Find(record);
  // Unlike Find, which returns null, this throws, so its callers can take a reference.
  if (!type) throw std::invalid_argument(Format("there is no table {0}", record));
  return *type;
}
