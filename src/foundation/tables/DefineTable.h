#pragma once

// States a table's columns, once, for the row reader, the packer and the content check. For .cpp files only:
//
//   DEFINE_TABLE(std::string, FishInfo) {
//     COLUMNS(FishID);                                     // in file order; the first is the key
//     COLUMNS(FishItemID).Row("ItemInfo").Required();
//     COLUMNS(FishSize, WaitingTimeMin, WaitingTimeMax);
//   }
//
// A field's type chooses its reader: std::string, int, float, bool, a NAMED_ENUM, Vec2, Vec3, Rgba, or a
// std::vector of texts, ints, floats, vectors or enumeration values.

#include <span>

#include "foundation/tables/CellReaders.h"
#include "foundation/tables/DataParser.h"
#include "foundation/tables/TableType.h"

// The columns of one COLUMNS statement. What they name applies to the text columns among them and passes over the
// rest, so ids and their counts can stand in one statement. Several targets are alternatives; an empty cell is
// always allowed unless it is Required.
class ColumnRun {
 public:
  explicit ColumnRun(std::span<Column> columns) : Columns(columns) {}

  // The key of a row of `table`, or with `column` a value found there (the id of a group of rows).
  ColumnRun& Row(std::string table, std::string column = {});
  ColumnRun& TextKey() { return Row("TextData"); }
  ColumnRun& Sprite() { return Row("SpriteInfo"); }
  ColumnRun& Sound() { return Asset("sound"); }
  ColumnRun& Effect() { return Asset("effect"); }
  // An asset of one of the sorts that tools/packer/checks/Assets.cpp knows.
  ColumnRun& Asset(std::string sort);
  // A special value that names nothing: Row("DialogueInfo").Or("End").
  ColumnRun& Or(std::string literal);

  // How the game turns the cell into the name: As("GO_{0}"), UpperCased(), or a list within a text, ListOf(',').
  ColumnRun& As(std::string format);
  ColumnRun& UpperCased();
  ColumnRun& ListOf(char separator);

  ColumnRun& Required();   // the text, enumeration and colour columns may not be left out
  ColumnRun& Positive();   // the number columns are above 0
  ColumnRun& Multiline();  // "\n" in the file is a line break

 private:
  template <class Change>
  ColumnRun& ForTexts(Change change);

  std::span<Column> Columns;
};

// Collects the COLUMNS statements of one table by looking at the fields of a specimen record.
class ColumnList {
 public:
  explicit ColumnList(const void* specimen) : Specimen(static_cast<const char*>(specimen)) {}

  template <class... Fields>
  ColumnRun Add(std::string_view names, const Fields&... fields) {
    (AddField(&fields, CellReader<Fields>::Format), ...);
    return Name(names, sizeof...(Fields));
  }

  const TableType& Register(std::string name, TableType::Maker make);

 private:
  void AddField(const void* field, const CellFormat& format);
  ColumnRun Name(std::string_view names, size_t count);

  const char* Specimen;
  std::vector<Column> Columns;
};

// Derives from its record so that COLUMNS can name the fields plainly.
template <class Record>
struct TableStatement;

template <class Key, class Record>
const TableType& RegisterTable() {
  TableStatement<Record> specimen{};
  ColumnList columns(static_cast<Record*>(&specimen));
  specimen.State(columns);
  return columns.Register(std::string(TypeName<Record>()), [](const TableType& type) {
    return std::unique_ptr<IDataParser>(new DataParser<Key, Record>(type));
  });
}

#define DEFINE_TABLE(Key, Record)                                                          \
  template <>                                                                              \
  struct TableStatement<Record> : Record {                                                 \
    void State(ColumnList& columns);                                                       \
  };                                                                                       \
  [[maybe_unused]] static const TableType& k##Record##Type = RegisterTable<Key, Record>(); \
  void TableStatement<Record>::State(ColumnList& columns)

#define COLUMNS(...) columns.Add(#__VA_ARGS__, __VA_ARGS__)
