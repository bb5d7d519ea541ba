/*
 * Turns a stored table file into records. Load reads the file, Unseal checks its hash and
 * deciphers it, LoadText takes it line by line, and ParseData splits each line into CurDatas. The
 * derived class's Parse then makes a record and calls ReadRow, which fills it and files its key. A
 * bad row costs only itself, a bad file the whole table.
 */
#include "foundation/tables/DataParser.h"

#include <cstring>

#include "engine/storage/Cipher.h"
#include "engine/storage/Resources.h"
#include "foundation/Extension.Parse.h"
#include "foundation/tables/DataParserChecker.h"
#include "foundation/tables/DataSecurity.h"
#include "foundation/tables/TableType.h"

namespace {

// Nothing when the file has been altered or was enciphered with another key.
std::optional<std::string> Unseal(std::string_view recordName, std::string_view stored) {
  // The hash covers the text as stored, so it is tested before any deciphering.
  if (!DataParserChecker::Confirm(recordName, DataParserChecker::Hash(stored))) return std::nullopt;
  try {
    const DataSecurity dataSecurity = DataSecurity::FromSettings("Tables");
    return Util::DecryptString(stored, dataSecurity.Key, dataSecurity.IV);
  } catch (const CipherError&) {
    return std::nullopt;
  }
}

// Takes the first line off `text`, with its LF, CR or CR LF.
std::string_view TakeLine(std::string_view& text) {
  // Cutting at LF first and then at CR handles all three endings: "a\r\nb" yields "a" and leaves
  // "b". A CR alone ends a line too.
  std::string_view line = text.substr(0, text.find('\n'));
  line = line.substr(0, line.find('\r'));
  text.remove_prefix(line.size());
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

}  // namespace

IDataParser::IDataParser(const TableType& type) : Type(type), BaseFileName("Data/" + type.Name) {}

IDataParser::~IDataParser() = default;

bool IDataParser::Load() { return LoadFile(BaseFileName); }

bool IDataParser::LoadFile(const std::string& filePath) {
  const std::optional<std::string> stored = Resources::Read(filePath, "txt");
  if (!stored) Log::Warning("{0} is missing; the table stays empty", filePath);
  // A file that is there but empty also leaves the table empty, without marking it as damaged.
  if (!stored || stored->empty()) return false;

  const std::optional<std::string> text = Unseal(Type.Name, *stored);
  if (!text) {
    Log::Warning("{0} is damaged; the table stays empty", filePath);
    DataParserError::Value = true;
    IsDamaged = true;
    return false;
  }
  LoadText(*text);
  return true;
}

void IDataParser::LoadText(std::string_view text) {
  for (ReadLine = 0; !text.empty(); ++ReadLine) ParseData(TakeLine(text));
  // The cells are views into `text`, which the caller may release after this call.
  CurDatas = {};
}

void IDataParser::ParseData(std::string_view line) {
  CurDatas.clear();
  // The test is <= so that a trailing separator still yields its empty last cell: "a||" gives "a"
  // and two empty cells. An empty line gives one empty cell.
  for (size_t start = 0; start <= line.size();) {
    const size_t end = std::min(line.find(kCellSeparator, start), line.size());
    CurDatas.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  try {
    Parse();
  } catch (const Extension::ConversionError& error) {
    Log::Warning("{0}: row {1} is dropped: {2}", BaseFileName, ReadLine + 1, error.what());
  }
}

void IDataParser::ReadRow(void* record) {
  // Cells beyond the last column are ignored.
  if (CurDatas.size() < Type.Columns.size()) throw Extension::ConversionError("it has too few cells");
  const std::string_view* cell = CurDatas.data();
  for (const Column& column : Type.Columns) column.Read(*cell++, static_cast<char*>(record) + column.Offset);

  // The row's future position in the derived class's list, since Parse appends the record only
  // after this returns. Keys are filed last, so a dropped row uses up no position: with keys 10,
  // 10, 20, the second 10 is dropped and 20 gets position 1.
  const int index = Total();
  bool isNew = false;
  if (Type.Columns.front().Kind == CellKind::Text) {
    isNew = !CurDatas.front().empty() && RowByText.emplace(CurDatas.front(), index).second;
  } else {
    int key = 0;  // an int, or an enumeration over int
    // The key is the record's first member, which ColumnList::Register verifies, so its bytes are
    // at the start.
    std::memcpy(&key, record, sizeof key);
    isNew = RowByNumber.emplace(key, index).second;
  }
  if (!isNew) throw Extension::ConversionError("its key is empty or repeats an earlier one");
}

int IDataParser::IndexOf(std::string_view key) const {
  const auto found = RowByText.find(key);
  return found == RowByText.end() ? -1 : found->second;
}

int IDataParser::IndexOf(int key) const {
  const auto found = RowByNumber.find(key);
  return found == RowByNumber.end() ? -1 : found->second;
}
