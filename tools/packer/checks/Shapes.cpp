/*
 * Holds checks that content rules share: a flagged cell is filled, a needed row exists, a run of
 * numbers has no holes. Each check walks the rows that ContentCheck hands out and reports through
 * Fault. RequireWith and RequireNoGaps carry on after a fault and can report many rows, while
 * RequireRow reports once at most.
 */
#include "packer/checks/Shapes.h"

namespace {

bool IsNumber(const SourceRow& row, std::string_view column) {
  return row.Type->Columns[row.Type->IndexOf(column)].Kind == CellKind::Int;
}

// A number that is left out is 0.
std::string ValueOf(const SourceRow& row, std::string_view column) {
  return IsNumber(row, column) ? std::to_string(row.Int(column)) : row.Text(column);
}

}  // namespace

void RequireWith(ContentCheck& content, const char* table, const char* flag, const char* column) {
  for (const SourceRow& row : content.Rows(table)) {
    // A number counts as filled above 0, so 0 and negative numbers are as good as empty.
    const bool isFilled = IsNumber(row, column) ? row.Int(column) > 0 : !row.Text(column).empty();
    if (row.Bool(flag) && !isFilled) content.Fault(row, column, Format("is needed by {0}", flag));
  }
}

void RequireRow(ContentCheck& content, const char* table, const Cells& cells, const SourceRow* neededBy,
                const char* neededByColumn) {
  const auto holdsAll = [&](const SourceRow& row) {
    // Cells are compared as text, so the number 3 matches "3" but not "03".
    return std::ranges::all_of(cells, [&](const auto& cell) { return ValueOf(row, cell.first) == cell.second; });
  };
  if (std::ranges::any_of(content.Rows(table), holdsAll)) return;
  std::vector<std::string> wanted;
  for (const auto& [column, text] : cells) wanted.push_back(Format("{0} \"{1}\"", column, text));
  const std::string why = Format("needs a row of {0} with {1}", table, Strings::Join(wanted, ", "));
  if (neededBy) {
    content.Fault(*neededBy, neededByColumn, why);
  } else {
    content.Fault("content/tables: the game " + why);
  }
}

void RequireNoGaps(ContentCheck& content, const char* table, const char* column, int first, const char* groupColumn) {
  const auto groupOf = [&](const SourceRow& row) { return groupColumn ? row.Text(groupColumn) : std::string(); };
  std::set<std::pair<std::string, int>> present;
  // The numbers are gathered first, so the order of the rows does not matter. With 1, 2, 4 and a
  // first of 1, the row with 4 is blamed for the lack of 3; duplicates pass.
  for (const SourceRow& row : content.Rows(table)) present.emplace(groupOf(row), row.Int(column));
  for (const SourceRow& row : content.Rows(table)) {
    const int number = row.Int(column);
    if (number < first) content.Fault(row, column, Format("must be {0} or more", first));
    if (number > first && !present.contains({groupOf(row), number - 1})) {
      content.Fault(row, column, Format("follows a gap: there is no {0}", number - 1));
    }
  }
}
