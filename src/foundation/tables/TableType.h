#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EnumTable;
class IDataParser;

inline constexpr char kCellSeparator = '|';
inline constexpr char kItemSeparator = '&';

enum class CellKind { Text, Int, Float, Bool, Enum, Vector2, Vector3, Rect, Color };

// Something that the text of a cell may name.
struct CellTarget {
  enum class Kind {
    Row,      // a row of the table `Name`, by its key or by the column `Detail`
    Asset,    // an asset of the sort `Name`: "sound", "effect", "template"...
    Literal,  // the very text `Name`
  };
  Kind Of;
  std::string Name;
  std::string Detail;
};

// How a cell becomes a field of one C++ type.
struct CellFormat {
  CellKind Kind = CellKind::Text;  // of the items, for an array
  bool IsArray = false;
  void (*Read)(std::string_view cell, void* field) = nullptr;
  const EnumTable& (*EnumNames)() = nullptr;
};

// One column of a table: how the loader reads it, and what the packer and the content check ask of it.
struct Column : CellFormat {
  std::string Name;
  size_t Offset = 0;  // of the field in its record

  std::vector<CellTarget> Targets;  // a filled cell must name one of them
  std::string NameFormat;           // turns the cell into the name that is looked up: "GO_{0}"
  char Separator = 0;               // a text cell that is itself a list
  bool IsUpperCased = false;
  bool IsMultiline = false;
  bool IsRequired = false;
  bool IsPositive = false;
};

// All that is known of a table without loading it. The first column is the key.
struct TableType {
  using Maker = std::unique_ptr<IDataParser> (*)(const TableType&);

  std::string Name;  // of the record class: "ItemInfo"
  std::vector<Column> Columns;
  Maker MakeParser = nullptr;
  std::shared_ptr<const IDataParser> Empty;  // stands in while no table is loaded
  int Slot = 0;                              // position in All()

  // Every table that the program defines, by name or all together.
  static const TableType* Find(std::string_view name);
  static const std::vector<const TableType*>& All();
  static const TableType& Register(TableType type);

  // A table of this type without rows.
  std::unique_ptr<IDataParser> Make() const;
  // The position of a column, or -1.
  int IndexOf(std::string_view column) const;
};
