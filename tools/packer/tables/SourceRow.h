#pragma once

#include "engine/Core.h"
#include "foundation/tables/TableType.h"

// One row of a table as the sources give it: the text of each cell, and where it was written.
// Asking for a column that the table lacks throws.
class SourceRow {
 public:
  SourceRow(const TableType& type, std::string origin);

  // Writes a value of the sources into a column; a list for a plain column runs on into the columns after it.
  // Throws JsonError for whatever the lenient loader would misread.
  void Assign(std::string_view column, const Json& value);
  void SetCell(size_t index, std::string text, std::string origin);
  // Takes from `other` the cells that this row has not set, its key apart.
  void Inherit(const SourceRow& other);

  const std::string& Key() const { return Cells.front().Text; }
  const std::string& Text(std::string_view column) const { return Cells[IndexOf(column)].Text; }
  int Int(std::string_view column) const;
  float Float(std::string_view column) const;
  bool Bool(std::string_view column) const;
  // The filled items of an array or list cell; a plain cell is its only item.
  std::vector<std::string> Items(std::string_view column) const;
  // "file:line" of the cell, or of the row when the cell was left out.
  const std::string& Where(std::string_view column) const;

  // The row as a line of its table's file.
  std::string Line() const;

  const TableType* Type;
  std::string Origin;

 private:
  struct Cell {
    std::string Text, Origin;
    bool IsSet = false;
  };

  size_t IndexOf(std::string_view column) const;

  std::vector<Cell> Cells;
};
