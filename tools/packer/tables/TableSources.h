#pragma once

#include "packer/tables/SourceRow.h"

class Pack;

// The rows of every table, gathered from content/tables, content/texts and the packed atlases (see docs/content.md).
// A malformed row is left out and noted in Errors.
class TableSources {
 public:
  // Reads and finishes all the sources of a pack, and reports their errors to it.
  static TableSources Read(Pack& pack);

  // A file of content/tables: lists of rows by table name.
  void AddTables(const Json& file);
  // A file of content/texts/<language>: texts by key.
  void AddTexts(std::string_view language, const Json& file);
  void AddSprite(const std::string& name, const std::string& atlas, const std::string& origin);
  // Once everything is added: applies `like` and defaults, numbers the rows without a key, fills missing translations.
  void Finish();

  // Throws for an unknown table.
  const std::vector<SourceRow>& Rows(std::string_view table) const;
  const SourceRow* Find(std::string_view table, std::string_view key) const;
  // The table's file, before it is enciphered.
  std::string FileText(std::string_view table) const;

  std::vector<std::string> Errors;
  int FilledTranslations = 0;

 private:
  // What a row has yet to inherit.
  struct Ancestry {
    Json Like;
    std::shared_ptr<const SourceRow> Defaults;
    bool IsBeingResolved = false;
  };
  struct Table {
    std::vector<SourceRow> Rows;
    std::vector<Ancestry> Ancestries;  // one for each row
    std::map<std::string, size_t, std::less<>> RowByKey;
  };

  void Try(const std::function<void()>& work);
  void AddList(const TableType& type, const Json& list);
  SourceRow& Add(SourceRow row, Ancestry ancestry);
  void Resolve(Table& table, size_t index);
  void NumberRows(Table& table);
  void FillTranslations(SourceRow& text);

  std::map<std::string, Table, std::less<>> Tables;
};
