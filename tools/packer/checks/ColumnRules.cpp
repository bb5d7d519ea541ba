// What the tables' own column statements ask for.

#include "foundation/Extension.Parse.h"
#include "packer/checks/ContentCheck.h"

namespace {

// Passes as soon as one target holds the name, so a column with several targets needs a match in
// just one of them. Capitals come before the format: with the format "S_{0}", the item "hit" is
// looked up as "S_HIT".
void CheckReference(ContentCheck& content, const SourceRow& row, const Column& column, const std::string& item) {
  std::string name = column.IsUpperCased ? Strings::Upper(item) : item;
  if (!column.NameFormat.empty()) name = Format(column.NameFormat, name);
  const bool exists = std::ranges::any_of(column.Targets, [&](const CellTarget& target) {
    // A literal is compared with the item as written, without the capitals or the format.
    return content.NamesOf(target).contains(target.Of == CellTarget::Kind::Literal ? item : name);
  });
  if (exists) return;
  // The name is quoted only where it differs from the cell's text, as for one item of a list.
  const std::string subject = name == row.Text(column.Name) ? "" : '"' + name + "\" ";
  content.Fault(row, column.Name, subject + "is not " + DescribeTargets(column.Targets));
}

void CheckCell(ContentCheck& content, const SourceRow& row, const Column& column) {
  if (column.IsRequired && row.Text(column.Name).empty()) content.Fault(row, column.Name, "may not be left out");
  if (column.IsPositive && !column.IsArray && row.Float(column.Name) <= 0) {
    content.Fault(row, column.Name, "must be above 0");
  }
  if (column.Targets.empty()) return;
  for (const std::string& item : row.Items(column.Name)) CheckReference(content, row, column, item);
}

// "{0}", "{1:0.0}"...: the argument numbers that a text uses.
std::set<char> PlacesOf(std::string_view text) {
  std::set<char> places;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    // Only the first digit counts, so "{1:0.0}" gives '1'. As the result is a set, a translation
    // may reorder or repeat places.
    if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9') places.insert(text[i + 1]);
  }
  return places;
}

}  // namespace

CONTENT_RULE(CellsSuitTheirColumns) {
  for (const TableType* type : TableType::All()) {
    for (const SourceRow& row : content.Rows(type->Name)) {
      for (const Column& column : type->Columns) CheckCell(content, row, column);
    }
  }
}

CONTENT_RULE(TranslationsKeepTheirPlaces) {
  for (const SourceRow& text : content.Rows("TextData")) {
    const std::set<char> places = PlacesOf(text.Text("Eng"));
    // The first column is the key, not a language. An empty translation is faulted only if the
    // English text has places.
    for (const Column& language : std::span(text.Type->Columns).subspan(1)) {
      if (PlacesOf(text.Text(language.Name)) != places) {
        content.Fault(text, language.Name, "has other {n} places than the English text");
      }
    }
  }
}
