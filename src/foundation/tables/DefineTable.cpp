/*
 * Builds a table's column descriptions from its COLUMNS statements. ColumnList::Add records each
 * field's format and offset, Name labels them and returns a ColumnRun, and the chained calls on
 * that run refine the same columns in place. Register finally hands the finished list to the
 * TableType registry.
 */
#include "foundation/tables/DefineTable.h"

template <class Change>
ColumnRun& ColumnRun::ForTexts(Change change) {
  for (Column& column : Columns) {
    if (column.Kind == CellKind::Text) change(column);
  }
  return *this;
}

ColumnRun& ColumnRun::Row(std::string table, std::string column) {
  // Each call adds a target and keeps the earlier ones, which is how several become alternatives.
  return ForTexts([&](Column& text) { text.Targets.push_back({CellTarget::Kind::Row, table, column}); });
}

ColumnRun& ColumnRun::Asset(std::string sort) {
  return ForTexts([&](Column& text) { text.Targets.push_back({CellTarget::Kind::Asset, sort, {}}); });
}

ColumnRun& ColumnRun::Or(std::string literal) {
  return ForTexts([&](Column& text) { text.Targets.push_back({CellTarget::Kind::Literal, literal, {}}); });
}

ColumnRun& ColumnRun::As(std::string format) {
  return ForTexts([&](Column& text) { text.NameFormat = format; });
}

ColumnRun& ColumnRun::UpperCased() {
  return ForTexts([](Column& text) { text.IsUpperCased = true; });
}

ColumnRun& ColumnRun::ListOf(char separator) {
  return ForTexts([=](Column& text) { text.Separator = separator; });
}

ColumnRun& ColumnRun::Multiline() {
  return ForTexts([](Column& text) {
    text.IsMultiline = true;
    // Replaces the reader that CellReader<std::string> supplied; the field is still a std::string,
    // so the cast holds.
    text.Read = [](std::string_view cell, void* field) {
      *static_cast<std::string*>(field) = Strings::Replace(cell, "\\n", "\n");
    };
  });
}

ColumnRun& ColumnRun::Required() {
  // Number, bool and vector columns are set to false, so a mixed statement can be marked as a
  // whole.
  for (Column& column : Columns) {
    column.IsRequired =
        column.Kind == CellKind::Text || column.Kind == CellKind::Enum || column.Kind == CellKind::Color;
  }
  return *this;
}

ColumnRun& ColumnRun::Positive() {
  for (Column& column : Columns) column.IsPositive = column.Kind == CellKind::Int || column.Kind == CellKind::Float;
  return *this;
}

void ColumnList::AddField(const void* field, const CellFormat& format) {
  Column& column = Columns.emplace_back();
  // Assigns only the CellFormat part of the column; the name, targets and flags keep their
  // defaults.
  static_cast<CellFormat&>(column) = format;
  // The distance from the specimen's start, which ReadRow adds to the address of a real record.
  column.Offset = static_cast<const char*>(field) - Specimen;
}

ColumnRun ColumnList::Name(std::string_view names, size_t count) {
  // The span points into Columns, and a later Add may move that vector's elements, so a ColumnRun
  // is good only within its own statement.
  const std::span<Column> added = std::span(Columns).last(count);
  const std::vector<std::string> parts = Strings::Split(names, ',');
  for (size_t i = 0; i < count; ++i) added[i].Name = Strings::Trim(parts[i]);
  return ColumnRun(added);
}

const TableType& ColumnList::Register(std::string name, TableType::Maker make) {
  // IDataParser::ReadRow and DataParser::Keys read the key from the record's first bytes, so the
  // first column must have offset 0.
  if (Columns.empty() || Columns.front().Offset != 0) throw std::logic_error(name + " does not begin with its key");
  TableType type;
  type.Name = std::move(name);
  type.Columns = std::move(Columns);
  type.MakeParser = make;
  return TableType::Register(std::move(type));
}
