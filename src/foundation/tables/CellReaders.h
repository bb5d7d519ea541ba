/*
 * Maps each C++ field type to a CellFormat: the kind of cell, whether it is a list, and a plain
 * function that writes the converted cell through an untyped pointer. ColumnList::Add picks the
 * format by the field's type, and IDataParser::ReadRow later calls its Read with the field's
 * address. A field type without a specialisation does not compile in COLUMNS.
 */
#pragma once

#include "foundation/Extension.Parse.h"
#include "foundation/tables/TableType.h"

// The format of each type that a record's field may have.
template <class Field>
struct CellReader;

// The type written is whatever Convert returns, so a converter that returns float stores a float.
// The pointer carries no type, so the field behind it must be of exactly that type.
template <CellKind Kind, auto Convert>
struct ScalarCellReader {
  static void Read(std::string_view cell, void* field) {
    *static_cast<decltype(Convert(cell))*>(field) = Convert(cell);
  }
  static constexpr CellFormat Format{Kind, false, Read};
};

// Works as ScalarCellReader does, but Convert also gets the item separator and returns the whole
// vector, which replaces the field's earlier content.
template <CellKind Kind, auto Convert>
struct ArrayCellReader {
  static void Read(std::string_view cell, void* field) {
    *static_cast<decltype(Convert(cell, kItemSeparator))*>(field) = Convert(cell, kItemSeparator);
  }
  static constexpr CellFormat Format{Kind, true, Read};
};

template <>
struct CellReader<std::string> {
  // The cell is a view into the file's text, which does not outlive the loading, so the characters
  // are copied into the field.
  static void Read(std::string_view cell, void* field) { *static_cast<std::string*>(field) = cell; }
  static constexpr CellFormat Format{CellKind::Text, false, Read};
};

template <NamedEnum E>
struct CellReader<E> {
  // An empty cell gives E{}, the enumerator of value 0, without asking ToEnum to look up an empty
  // name.
  static void Read(std::string_view cell, void* field) {
    *static_cast<E*>(field) = cell.empty() ? E{} : Extension::ToEnum<E>(cell);
  }
  static constexpr CellFormat Format{CellKind::Enum, false, Read, EnumTableOf<E>};
};

template <NamedEnum E>
struct CellReader<std::vector<E>> {
  // Only Read is borrowed from ArrayCellReader; the format is stated anew because the one there
  // carries no table of the enumeration's names.
  static constexpr CellFormat Format{CellKind::Enum, true,
                                     ArrayCellReader<CellKind::Enum, Extension::ToEnumArray<E>>::Read, EnumTableOf<E>};
};

// clang-format off
template <> struct CellReader<int> : ScalarCellReader<CellKind::Int, Extension::ToInt32> {};
// Int stands for both int and int64_t, as Float does for float and double, so a column's Kind
// alone does not tell the size of its field.
template <> struct CellReader<int64_t> : ScalarCellReader<CellKind::Int, Extension::ToInt64> {};
template <> struct CellReader<float> : ScalarCellReader<CellKind::Float, Extension::ToSingle> {};
template <> struct CellReader<double> : ScalarCellReader<CellKind::Float, Extension::ToDouble> {};
template <> struct CellReader<bool> : ScalarCellReader<CellKind::Bool, Extension::ToBool> {};
template <> struct CellReader<Vec2> : ScalarCellReader<CellKind::Vector2, Extension::ToVector2> {};
template <> struct CellReader<Vec3> : ScalarCellReader<CellKind::Vector3, Extension::ToVector3> {};
template <> struct CellReader<Rect2> : ScalarCellReader<CellKind::Rect, Extension::ToRect> {};
template <> struct CellReader<Rgba> : ScalarCellReader<CellKind::Color, Extension::ToColor> {};
template <> struct CellReader<std::vector<std::string>> : ArrayCellReader<CellKind::Text, Extension::ToStringArray> {};
template <> struct CellReader<std::vector<int>> : ArrayCellReader<CellKind::Int, Extension::ToInt32Array> {};
template <> struct CellReader<std::vector<int64_t>> : ArrayCellReader<CellKind::Int, Extension::ToInt64Array> {};
template <> struct CellReader<std::vector<float>> : ArrayCellReader<CellKind::Float, Extension::ToFloatArray> {};
template <> struct CellReader<std::vector<bool>> : ArrayCellReader<CellKind::Bool, Extension::ToBoolArray> {};
template <> struct CellReader<std::vector<Vec2>> : ArrayCellReader<CellKind::Vector2, Extension::ToVector2Array> {};
template <> struct CellReader<std::vector<Vec3>> : ArrayCellReader<CellKind::Vector3, Extension::ToVector3Array> {};
// clang-format on
