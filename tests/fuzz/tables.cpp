// The rows of a deciphered table file. The first line names the table, "ItemInfo"; the rest are its rows.

#include "foundation/tables/DataParser.h"
#include "foundation/tables/TableType.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = FuzzGame::Text(data, size);
  const size_t end = std::min(text.find('\n'), text.size());
  const TableType* type = TableType::Find(text.substr(0, end));
  if (!type) return 0;
  text.remove_prefix(std::min(end + 1, text.size()));
  const std::unique_ptr<IDataParser> table = type->Make();
  table->LoadText(text);
  FuzzGame::ExpectNoErrors();
  return 0;
}
