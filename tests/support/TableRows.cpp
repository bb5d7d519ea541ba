/*
 * Parses YAML rows into tables and swaps them into the running registry; the errors gathered from
 * all the rows are checked first, so one stops everything before any table is replaced.
 */
#include "support/TableRows.h"

#include "data/DataManager.h"
#include "packer/Pack.h"
#include "packer/tables/TableSources.h"

void UseRows(const std::string& yaml) {
  const Json file = ParseYaml(yaml, "rows");
  TableSources sources;
  sources.AddTables(file);
  sources.Finish();
  if (!sources.Errors.empty()) throw std::invalid_argument(sources.Errors.front());
  for (const Json::Member& list : file.Members()) {
    std::unique_ptr<IDataParser> table = TableType::Find(list.Key)->Make();
    table->LoadText(sources.FileText(list.Key));
    DataManager::Inst()->Add(std::move(table));
  }
}
