#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Core.h"

struct TableType;

// The columns of a record class, as its DEFINE_TABLE states them (see DefineTable.h). Throws when there is none.
const TableType& TableTypeNamed(std::string_view record);

template <class Record>
const TableType& TableTypeOf() {
  static const TableType& type = TableTypeNamed(TypeName<Record>());
  return type;
}

// A table of design data, whatever its record class: the loading and the index of keys.
//
// A file has one row a line and no header; cells are parted by "|", the items of a cell by "&". The loader is lenient:
// a malformed scalar reads 0, and only a short row, an empty or repeated key, or a malformed vector or enumeration
// array drops its row. The packer is the strict side.
class IDataParser {
 public:
  explicit IDataParser(const TableType& type);
  virtual ~IDataParser();

  // Reads the table's own file. A file that is missing, altered or undecipherable leaves the table empty.
  bool Load();
  bool LoadFile(const std::string& filePath);
  // Adds the rows of a deciphered file.
  void LoadText(std::string_view text);

  int Total() const { return static_cast<int>(RowByText.size() + RowByNumber.size()); }

  const TableType& Type;
  const std::string BaseFileName;  // "Data/ItemInfo"
  bool IsDamaged = false;          // its file was altered or could not be deciphered

 protected:
  // Makes a record, has ReadRow fill it, and keeps it.
  virtual void Parse() = 0;
  // Fills `record` from the cells of the current line and files its key. Throws when the row has to be dropped.
  void ReadRow(void* record);

  // The position of a key's row, or -1.
  int IndexOf(std::string_view key) const;
  int IndexOf(int key) const;

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  void ParseData(std::string_view line);

  std::unordered_map<std::string, int, TextHash, std::equal_to<>> RowByText;
  std::unordered_map<int, int> RowByNumber;
  std::vector<std::string_view> CurDatas;  // the cells of the line being read
  int ReadLine = 0;
};

// The rows of one table, in file order, by the key in their first column: a text, an int or an enumeration.
template <class TKey, class TValue>
class DataParser final : public IDataParser {
 public:
  using Record = TValue;
  using Row = Shared<const TValue>;
  using KeyView = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;

  explicit DataParser(const TableType& type = TableTypeOf<TValue>()) : IDataParser(type) {}

  Row GetData(KeyView key) const {
    const int index = Find(key);
    return index < 0 ? Row{} : mDataList[index];
  }
  bool Valid(KeyView key) const { return Find(key) >= 0; }
  const std::vector<Row>& DataList() const { return mDataList; }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    // A record begins with its key; DEFINE_TABLE verifies that.
    for (const Row& row : mDataList) keys.push_back(*reinterpret_cast<const TKey*>(&*row));
    return keys;
  }

 private:
  void Parse() override {
    auto record = MakeShared<TValue>();
    ReadRow(&*record);
    mDataList.push_back(std::move(record));
  }

  int Find(KeyView key) const {
    if constexpr (std::is_enum_v<TKey>) {
      return IndexOf(static_cast<int>(key));
    } else {
      return IndexOf(key);
    }
  }

  std::vector<Row> mDataList;
};
