/*
 * Turns the values of one source row into the cell texts of a table file, and checks them against
 * their columns on the way. Assign decides which cells a value fills, CellText joins lists,
 * ItemText and TupleText write single items, and Misfit judges the plain ones. A value that does
 * not fit throws before its cell is stored. Inherit fills only the cells still unset, so a row's
 * own values have to be assigned first. The typed readers parse the stored text anew.
 */
#include "packer/tables/SourceRow.h"

#include "foundation/Extension.Parse.h"

namespace {

[[noreturn]] void Reject(const Column& column, const Json& value, std::string_view why) {
  value.Reject(Format("{0} {1}: {2}", column.Name, value.Dump(), why));
}

// Zero means that the kind is no tuple; ItemText and Assign both test for that.
size_t TupleSize(CellKind kind) {
  return kind == CellKind::Vector2 ? 2 : kind == CellKind::Vector3 ? 3 : kind == CellKind::Rect ? 4 : 0;
}

// Zero marks a column whose cell cannot hold several items.
char SeparatorOf(const Column& column) { return column.IsArray ? kItemSeparator : column.Separator; }

std::string TupleText(const Column& column, const Json& value) {
  const size_t size = TupleSize(column.Kind);
  if (!value.IsList() || value.Size() != size || !std::ranges::all_of(value.Items(), &Json::IsNumber)) {
    Reject(column, value, Format("is not a list of {0} numbers", size));
  }
  std::vector<std::string> numbers;
  for (const Json& number : value.Items()) numbers.push_back(number.ToText());
  return "(" + Strings::Join(numbers, ", ") + ")";
}

// Why the text does not suit the column; empty when it does.
std::string_view Misfit(const Column& column, const Json& value, const std::string& text) {
  switch (column.Kind) {
    case CellKind::Int: {
      const std::optional<int64_t> number = Strings::ParseInteger(text);
      // The range check catches what fits 64 bits but not an int, such as 3000000000.
      return number && std::in_range<int>(*number) ? "" : "is not a whole number";
    }
    case CellKind::Float: {
      // ends_with counts as 1 or 0 here, so "50%" is checked as "50". The cell keeps its percent
      // sign.
      const std::optional<double> number = Strings::ParseReal(text.substr(0, text.size() - text.ends_with('%')));
      return number && std::abs(*number) <= std::numeric_limits<float>::max() ? "" : "is not a number";
    }
    case CellKind::Bool:
      // Goes by the type of the value, not its text, so a string that reads "true" is refused.
      return value.IsBool() ? "" : "is not true or false";
    case CellKind::Enum:
      return column.EnumNames().ValueOf(text) ? "" : "is not a value of its enumeration";
    case CellKind::Color:
      return Rgba::Parse(text) ? "" : "is not a colour";
    default:
      if (Strings::Contains(text, "|")) return "holds \"|\", which parts the cells";
      if (column.IsArray && Strings::Contains(text, "&")) return "holds \"&\", which parts the items";
      return text.find_first_of("\r\n") == text.npos ? "" : "holds a line break";
  }
}

std::string ItemText(const Column& column, const Json& value) {
  // A null gives an empty text, whatever the kind. Assign still marks the cell as set, so a null
  // blanks a cell that would otherwise be inherited.
  if (value.IsNull()) return {};
  if (TupleSize(column.Kind) > 0) return TupleText(column, value);
  if (value.IsList() || value.IsObject()) Reject(column, value, "is not a single value");
  // Line breaks become a backslash and an n before Misfit looks, since it refuses real ones: a row
  // has to stay on one line.
  const std::string text = column.IsMultiline ? Strings::Replace(value.ToText(), "\n", "\\n") : value.ToText();
  const std::string_view why = Misfit(column, value, text);
  if (!why.empty()) Reject(column, value, why);
  return text;
}

std::string CellText(const Column& column, const Json& value) {
  const char separator = SeparatorOf(column);
  // A list that the column cannot join goes on to ItemText, which takes it as a tuple or rejects
  // it. A single value in a list column becomes its only item.
  if (!separator || !value.IsList()) return ItemText(column, value);
  std::vector<std::string> items;
  for (const Json& item : value.Items()) items.push_back(ItemText(column, item));
  return Strings::Join(items, std::string(1, separator));
}

}  // namespace

SourceRow::SourceRow(const TableType& type, std::string origin)
    : Type(&type), Origin(std::move(origin)), Cells(type.Columns.size()) {}

void SourceRow::Assign(std::string_view columnName, const Json& value) {
  const int first = Type->IndexOf(columnName);
  if (first < 0) value.Reject(Format("{0} has no column {1}", Type->Name, columnName));
  const Column& column = Type->Columns[first];
  // A list is spread over neighbouring columns only if this column can neither join it nor read it
  // as a tuple. Three values given to column 2 fill columns 2, 3 and 4, each checked against its
  // own column.
  const bool isRun = value.IsList() && !SeparatorOf(column) && TupleSize(column.Kind) == 0;
  size_t index = first;
  for (const Json& part : isRun ? std::span(value.Items()) : std::span(&value, 1)) {
    if (index == Cells.size()) Reject(column, value, "runs past the last column");
    if (Cells[index].IsSet) Reject(Type->Columns[index], part, "is given twice");
    SetCell(index, CellText(Type->Columns[index], part), part.Where());
    ++index;
  }
}

void SourceRow::SetCell(size_t index, std::string text, std::string origin) {
  Cells[index] = {std::move(text), std::move(origin), true};
}

void SourceRow::Inherit(const SourceRow& other) {
  // Starts after the key. Cells are matched by position, so both rows must be of the same table
  // type. A copied cell brings its origin along, and errors then point to where it was written.
  for (size_t i = 1; i < Cells.size(); ++i) {
    if (!Cells[i].IsSet) Cells[i] = other.Cells[i];
  }
}

int SourceRow::Int(std::string_view column) const { return Extension::ToInt32(Text(column)); }

float SourceRow::Float(std::string_view column) const { return Extension::ToSingle(Text(column)); }

bool SourceRow::Bool(std::string_view column) const { return Extension::ToBool(Text(column)); }

std::vector<std::string> SourceRow::Items(std::string_view column) const {
  const size_t index = IndexOf(column);
  const char separator = SeparatorOf(Type->Columns[index]);
  // Misfit keeps the cell separator out of free text, so splitting a plain cell at it gives the
  // whole cell back.
  std::vector<std::string> items = Strings::Split(Cells[index].Text, separator ? separator : kCellSeparator);
  std::erase(items, "");
  return items;
}

const std::string& SourceRow::Where(std::string_view column) const {
  const Cell& cell = Cells[IndexOf(column)];
  return cell.Origin.empty() ? Origin : cell.Origin;
}

std::string SourceRow::Line() const {
  std::string line;
  for (const Cell& cell : Cells) line += cell.Text + kCellSeparator;
  // Each cell was followed by a separator, and the last of these becomes the line's end: "a|b|"
  // turns into "a|b" and a line break.
  line.back() = '\n';
  return line;
}

size_t SourceRow::IndexOf(std::string_view column) const {
  const int index = Type->IndexOf(column);
  // An invalid_argument is not a runtime_error, so TableSources::Try lets it through: a wrong name
  // in the code is not listed among the errors of the sources.
  if (index < 0) throw std::invalid_argument(Format("{0} has no column {1}", Type->Name, column));
  return index;
}
