/*
 * Gathers the rows of the tables from YAML files and packed sheets, then completes them. Read adds
 * tables, texts and sprites in turn, calls Finish, and hands the collected errors to the pack. In
 * a Table, Ancestries runs parallel to Rows and RowByKey holds positions in Rows, so rows may be
 * appended but not moved or removed. Nested calls of Try confine a failure to the smallest piece
 * of work around it. Finish has to come after all the adding, because a row may be like one that
 * is read later.
 */
#include "packer/tables/TableSources.h"

#include "data/DataManager.h"
#include "packer/Pack.h"
#include "packer/tables/SheetSprites.h"

namespace {

SourceRow ReadCells(const TableType& type, const Json& cells) {
  SourceRow row(type, cells.Where());
  for (const auto& [column, value] : cells.Members()) {
    // `like` names another row and is no column; AddList hands it to Add separately.
    if (column != "like") row.Assign(column, value);
  }
  return row;
}

}  // namespace

TableSources TableSources::Read(Pack& pack) {
  TableSources sources;
  for (const Pack::Path& file : pack.Sources("tables", ".yaml")) {
    sources.Try([&] { sources.AddTables(ReadYaml(file)); });
  }
  for (const Pack::Path& file : pack.Sources("texts", ".yaml")) {
    // The first folder below texts is the language: "eng/menu" gives "eng". AddTexts compares it
    // with column names in lower case.
    const std::string language = Strings::Split(pack.NameOf(file, "texts"), '/').front();
    sources.Try([&] { sources.AddTexts(language, ReadYaml(file)); });
  }
  for (const SheetSprite& sprite : ListSheetSprites("Atlas")) {
    sources.AddSprite(sprite.Name, sprite.Sheet, "content/art/Atlas/" + sprite.Sheet);
  }
  sources.Finish();
  // Comes after Finish, which can add errors of its own.
  for (const std::string& error : sources.Errors) pack.Error(error);
  return sources;
}

void TableSources::Try(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::runtime_error& error) {
    Errors.push_back(error.what());
  }
}

void TableSources::AddTables(const Json& file) {
  for (const Json::Member& list : file.Members()) {
    Try([&] {
      const TableType* type = TableType::Find(list.Key);
      if (!type || std::ranges::count(DataManager::TableNames(), list.Key) == 0) {
        list.Value.Reject("there is no table " + list.Key);
      }
      AddList(*type, list.Value);
    });
  }
}

void TableSources::AddList(const TableType& type, const Json& list) {
  // Holds for the entries after it, until the next `defaults` replaces it. Rows added earlier
  // share ownership of the old one and keep it.
  std::shared_ptr<const SourceRow> defaults;
  for (const Json& entry : list.Items()) {
    Try([&] {
      if (entry.Has("defaults")) {
        entry.AllowOnly({"defaults"});
        defaults = std::make_shared<SourceRow>(ReadCells(type, entry["defaults"]));
      } else {
        Add(ReadCells(type, entry), {entry["like"], defaults});
      }
    });
  }
}

SourceRow& TableSources::Add(SourceRow row, Ancestry ancestry) {
  Table& table = Tables[row.Type->Name];
  const Column& key = row.Type->Columns.front();
  if (row.Key().empty()) {
    // Only a whole-number key may be left out, since NumberRows can supply one later.
    if (key.Kind != CellKind::Int) throw JsonError(Format("{0}: the row has no {1}", row.Origin, key.Name));
  } else if (const auto [place, isNew] = table.RowByKey.emplace(row.Key(), table.Rows.size()); !isNew) {
    throw JsonError(Format("{0}: {1} \"{2}\": repeats the key of {3}", row.Origin, key.Name, row.Key(),
                           table.Rows[place->second].Origin));
  }
  table.Ancestries.push_back(std::move(ancestry));
  // The reference holds only until the next row is added, which may move them all.
  return table.Rows.emplace_back(std::move(row));
}

void TableSources::AddTexts(std::string_view language, const Json& file) {
  const TableType& type = TableTypeNamed("TextData");
  // Skips the key column, so that its name cannot pass for a language.
  const auto column = std::find_if(type.Columns.begin() + 1, type.Columns.end(),
                                   [&](const Column& each) { return Strings::Lower(each.Name) == language; });
  if (column == type.Columns.end()) file.Reject(Format("there is no language \"{0}\"", language));

  Table& table = Tables[type.Name];
  for (const Json::Member& text : file.Members()) {
    Try([&] {
      // The first file to mention a key creates its row, and the other languages then fill their
      // own columns of that row.
      if (!table.RowByKey.contains(text.Key)) {
        SourceRow row(type, text.Value.Where());
        row.Assign("Index", text.Key);
        Add(std::move(row), {});
      }
      SourceRow& row = table.Rows[table.RowByKey[text.Key]];
      if (text.Value.IsList()) text.Value.Reject(text.Key + ": a text that starts with \"[\" needs quotes");
      if (!row.Text(column->Name).empty()) text.Value.Reject(text.Key + ": repeats " + row.Where(column->Name));
      row.Assign(column->Name, text.Value);
    });
  }
}

void TableSources::AddSprite(const std::string& name, const std::string& atlas, const std::string& origin) {
  SourceRow row(TableTypeNamed("SpriteInfo"), origin);
  // The cells are set by position: the sprite's name is the key, and its sheet goes into the
  // second column.
  row.SetCell(0, name, origin);
  row.SetCell(1, atlas, origin);
  Try([&] { Add(std::move(row), {}); });
}

void TableSources::Finish() {
  for (auto& entry : Tables) {
    Table& table = entry.second;
    for (size_t i = 0; i < table.Rows.size(); ++i) Try([&] { Resolve(table, i); });
    // Numbers are given after the table's rows are resolved, so `like` can name only keys that the
    // sources wrote.
    NumberRows(table);
  }
  // If there are no texts, the lookup makes an empty table and nothing is filled.
  for (SourceRow& text : Tables["TextData"].Rows) FillTranslations(text);
}

void TableSources::Resolve(Table& table, size_t index) {
  // Taken out, so that a row is resolved once however many are like it.
  const Ancestry ancestry = std::exchange(table.Ancestries[index], {});
  SourceRow& row = table.Rows[index];
  if (!ancestry.Like.IsNull()) {
    const std::string key = ancestry.Like.ToText();
    const auto model = table.RowByKey.find(key);
    if (model == table.RowByKey.end()) ancestry.Like.Reject(Format("like \"{0}\": there is no such row", key));
    // Set after the exchange above, which clears it. If A is like B and B like A, resolving A
    // marks it and goes on to B, which finds A marked and notes the error instead of recursing for
    // ever.
    table.Ancestries[index].IsBeingResolved = true;
    if (table.Ancestries[model->second].IsBeingResolved) {
      Errors.push_back(Format("{0}: like \"{1}\": leads back to this row", row.Origin, key));
    } else {
      // The model is resolved first, so that a chain of `like` passes everything down. Its failure
      // is noted for the model alone, and this row still takes the cells that the model has.
      Try([&] { Resolve(table, model->second); });
      row.Inherit(table.Rows[model->second]);
    }
    table.Ancestries[index].IsBeingResolved = false;
  }
  // Comes last, so the model's cells win over the defaults. These include defaults that the model
  // itself took on.
  if (ancestry.Defaults) row.Inherit(*ancestry.Defaults);
}

void TableSources::NumberRows(Table& table) {
  int last = 0;
  for (size_t i = 0; i < table.Rows.size(); ++i) {
    if (!table.Rows[i].Key().empty()) continue;
    // Counts on until a number is free: with 1 and 3 written in the sources, the rows without a
    // key get 2 and 4. emplace also registers the number, so Find knows it.
    while (!table.RowByKey.emplace(std::to_string(++last), i).second) {
    }
    // The empty origin makes Where fall back to that of the row.
    table.Rows[i].SetCell(0, std::to_string(last), {});
  }
}

void TableSources::FillTranslations(SourceRow& text) {
  const std::string english = text.Text("Eng");
  if (english.empty()) return Errors.push_back(Format("{0}: {1} has no English text", text.Origin, text.Key()));
  for (size_t i = 1; i < text.Type->Columns.size(); ++i) {
    if (!text.Text(text.Type->Columns[i].Name).empty()) continue;
    // Keeps the place of the English text, so that an error in the filled cell points to something
    // that was really written.
    text.SetCell(i, english, text.Where("Eng"));
    ++FilledTranslations;
  }
}

// An unknown table throws in TableTypeNamed, while a known one without rows gives the shared empty
// list.
const std::vector<SourceRow>& TableSources::Rows(std::string_view table) const {
  static const std::vector<SourceRow> none;
  const auto found = Tables.find(TableTypeNamed(table).Name);
  return found == Tables.end() ? none : found->second.Rows;
}

// The pointer leads into the table's rows and holds until another is added. It is null if the
// table or the key has no row.
const SourceRow* TableSources::Find(std::string_view table, std::string_view key) const {
  const auto found = Tables.find(TableTypeNamed(table).Name);
  if (found == Tables.end()) return nullptr;
  const auto row = found->second.RowByKey.find(key);
  return row == found->second.RowByKey.end() ? nullptr : &found->second.Rows[row->second];
}

std::string TableSources::FileText(std::string_view table) const {
  std::string text;
  for (const SourceRow& row : Rows(table)) text += row.Line();
  return text;
}
