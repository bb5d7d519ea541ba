#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Malformed text, or a value of the wrong kind. The message starts with the source's file and line when known.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their order and whose integers are exact to 64 bits. The packer reads its
// YAML sources into these too, and each value then remembers the file and line that it came from.
class Json {
 public:
  enum class Kind : uint8_t { Null, Bool, Integer, Real, Text, List, Object };
  struct Member;

  Json();
  Json(bool value);
  Json(int64_t value);
  template <std::integral T>
  Json(T value) : Json(static_cast<int64_t>(value)) {}
  Json(double value);
  Json(std::string value);
  Json(std::string_view value);
  Json(const char* value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json List(std::vector<Json> items = {});
  static Json Object();
  static Json Object(std::vector<Member> members);
  // Throws JsonError, also for nesting too deep to be honest data.
  static Json Parse(std::string_view text);
  // Compact. Infinity and NaN, which JSON lacks, are written as the texts "Infinity", "-Infinity" and "NaN".
  std::string Dump() const;
  // The same, appended: a caller that knows the length can make room for it first.
  void DumpTo(std::string& out) const;

  bool IsNull() const { return Holds == Kind::Null; }
  bool IsBool() const { return Holds == Kind::Bool; }
  bool IsNumber() const { return Holds == Kind::Integer || Holds == Kind::Real; }
  bool IsText() const { return Holds == Kind::Text; }
  bool IsList() const { return Holds == Kind::List; }
  bool IsObject() const { return Holds == Kind::Object; }

  // Each throws JsonError for a value of another kind.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsText() const;
  // Any scalar as text (an id written without quotes, say); null gives "".
  std::string ToText() const;

  // Null counts as an empty list and as an empty object, and becomes one when written to.
  const std::vector<Json>& Items() const;
  std::vector<Json>& EditItems();
  const std::vector<Member>& Members() const;
  std::vector<Member>& EditMembers();
  size_t Size() const;
  Json& Add(Json item);
  const Json& At(size_t index) const;

  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  // Null when the key is absent.
  const Json& operator[](std::string_view key) const;
  const Json& Require(std::string_view key) const;
  Json& Set(std::string_view key, Json value);
  void Remove(std::string_view key);
  // Throws for a key that is not listed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  void SetOrigin(std::string_view file, int line);
  // "file:line", or empty.
  std::string Where() const;
  [[noreturn]] void Reject(std::string_view why) const;

  bool operator==(const Json& other) const;

 private:
  void Expect(Kind kind) const;

  Kind Holds = Kind::Null;
  uint16_t File = 0;
  int Line = 0;
  int64_t Integer = 0;
  double Real = 0;
  std::string Text;
  std::vector<Json> Elements;
  std::vector<Member> Fields;
};

struct Json::Member {
  std::string Key;
  Json Value;
  bool operator==(const Member&) const = default;
};
