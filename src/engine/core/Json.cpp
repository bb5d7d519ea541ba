/*
 * Parses JSON text into a tree of tagged values, gives checked access to it and writes it back
 * compactly. The parser's events drive a builder that keeps the unfinished containers on a stack
 * and hands each to its parent when it closes. Typed access passes through Expect, which on a
 * mismatch throws by way of Reject, with the value's origin in front. Origins are small numbers
 * into one list of file names shared by all values behind a lock; the values themselves have no
 * locking.
 */
#include "engine/core/Json.h"

#include <array>
#include <charconv>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace {

// Indexed by the value of Json::Kind, so the order must follow that enum.
constexpr const char* KindNames[] = {"nothing", "true or false", "a whole number", "a number",
                                     "a text",  "a list",        "a map"};

// The names of the source files that values point into. Number 0 is "none".
struct SourceFiles {
  std::mutex Lock;
  // Names are only appended, so a number held by a value stays valid.
  std::vector<std::string> Names{""};
};
SourceFiles& Files() {
  static SourceFiles files;
  return files;
}

// Builds a tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // Past the signed range the size is kept but not every digit: 18446744073709551615 is held as
    // the real 18446744073709551616.
    return value <= INT64_MAX ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Begin(Json::Object()); }
  bool start_array(size_t) override { return Begin(Json::List()); }
  bool end_object() override { return End(); }
  bool end_array() override { return End(); }
  bool key(std::string& name) override {
    // The value stays null until the next Put fills it. A repeated key is appended again, and Find
    // then returns the first.
    Open.back().EditMembers().push_back({std::move(name), {}});
    return true;
  }
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    throw JsonError(Format("malformed JSON at byte {0}", position));
  }

  Json Result;

 private:
  // Also bounds the recursion of DumpTo, comparison and destruction for parsed values. The 201st
  // open container throws.
  static constexpr size_t MaxDepth = 200;

  bool Put(Json value) {
    if (Open.empty()) {
      Result = std::move(value);
    } else if (Open.back().IsList()) {
      Open.back().Add(std::move(value));
    } else {
      Open.back().EditMembers().back().Value = std::move(value);
    }
    return true;
  }
  bool Begin(Json container) {
    if (Open.size() >= MaxDepth) throw JsonError("JSON nested too deeply");
    Open.push_back(std::move(container));
    return true;
  }
  bool End() {
    // Popped before Put, so that Put sees the parent on top, or an empty stack when this was the
    // outermost container.
    Json done = std::move(Open.back());
    Open.pop_back();
    return Put(std::move(done));
  }

  std::vector<Json> Open;
};

// Whether a character must be escaped inside a JSON text.
constexpr auto kEscaped = [] {
  // Bytes from 0x80 up stay false, so UTF-8 sequences are copied unchanged.
  std::array<bool, 256> escaped{};
  for (int c = 0; c < 0x20; ++c) escaped[c] = true;
  escaped['"'] = escaped['\\'] = true;
  return escaped;
}();

// The first character from `at` that must be escaped, looking at sixteen at a time: a byte below 0x20, a quote or a
// backslash.
const char* NextEscaped(const char* at, const char* end) {
  using Bytes = unsigned char __attribute__((vector_size(16)));
  for (Bytes block; end - at >= 16; at += 16) {
    std::memcpy(&block, at, 16);
    // Each byte of the result is all ones where it matches and zero elsewhere, so two 64-bit words
    // tell whether the block holds a match.
    const auto special = (block < 0x20) | (block == '"') | (block == '\\');
    std::array<uint64_t, 2> halves{};
    std::memcpy(halves.data(), &special, 16);
    // Leaves `at` at the start of the block; the loop below finds the exact byte, and also covers
    // a tail shorter than sixteen.
    if ((halves[0] | halves[1]) != 0) break;
  }
  while (at != end && !kEscaped[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

void DumpText(std::string_view text, std::string& out) {
  if (text.size() > 4096) out.reserve(out.size() + text.size() + 2);
  out += '"';
  // What needs no escape is copied a stretch at a time: the enciphered save is one text of a megabyte.
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end) {
    const char* special = NextEscaped(at, end);
    out.append(at, special);
    if (special == end) break;
    // Only characters below 0x80 get here, so the comparison holds even where char is signed.
    out += *special < 0x20 ? "\\u" + FormatValue(static_cast<int>(*special), "X4") : std::string{'\\', *special};
    at = special + 1;
  }
  out += '"';
}

template <class Number>
std::string_view Digits(Number value, std::array<char, 32>& buffer) {
  // The view points into the caller's buffer. The longest int64_t takes 20 characters and the
  // longest shortest-form double 24, so 32 are enough.
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

}  // namespace

Json::Json() = default;
// Kept as 0 or 1 in Integer; only Holds tells it from a number, so true and 1 are not equal.
Json::Json(bool value) : Holds(Kind::Bool), Integer(value) {}
Json::Json(int64_t value) : Holds(Kind::Integer), Integer(value) {}
Json::Json(double value) : Holds(Kind::Real), Real(value) {}
Json::Json(std::string value) : Holds(Kind::Text), Text(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a literal would become a bool, since that conversion is preferred to the
// one to std::string.
Json::Json(const char* value) : Json(std::string(value)) {}
// A copy takes the origin along with the value.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
// Through a copy, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::List(std::vector<Json> items) {
  Json list;
  // Goes through EditItems so that even an empty list stops being null and is written as [].
  list.EditItems() = std::move(items);
  return list;
}

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.EditMembers() = std::move(members);
  return object;
}

Json Json::Parse(std::string_view text) {
  TreeBuilder builder;
  // The returned flag is not needed, as parse_error throws. Parsing is strict by default, so text
  // after the value fails too.
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.Result);
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  std::array<char, 32> buffer;
  switch (Holds) {
    case Kind::Null:
      out += "null";
      break;
    case Kind::Bool:
      out += Integer ? "true" : "false";
      break;
    case Kind::Integer:
      out += Digits(Integer, buffer);
      break;
    case Kind::Real: {
      // AsDouble accepts these texts, so the number can be read back although its kind is now
      // Text.
      if (!std::isfinite(Real)) return DumpText(FormatValue(Real), out);
      const std::string_view digits = Digits(Real, buffer);
      // Keeps a whole real from being read back as an integer: 3 becomes 3.0, while 1e+30 is left
      // alone.
      out.append(digits).append(digits.find_first_of(".e") == digits.npos ? ".0" : "");
      break;
    }
    case Kind::Text:
      DumpText(Text, out);
      break;
    case Kind::List:
      out += '[';
      for (const Json& item : Elements) {
        if (&item != Elements.data()) out += ',';
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (const Member& member : Fields) {
        if (&member != Fields.data()) out += ',';
        DumpText(member.Key, out);
        out += ':';
        member.Value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

// Demands the exact kind; callers that accept more, such as null or a whole real, test for that
// first.
void Json::Expect(Kind kind) const {
  if (Holds == kind) return;
  // Only a source's value is quoted: anything else may be a player's private data.
  const bool canQuote = File != 0 && !IsList() && !IsObject() && !IsNull();
  Reject(Format("expected {0}, found {1}", KindNames[static_cast<int>(kind)],
                canQuote ? Dump() : KindNames[static_cast<int>(Holds)]));
}

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return Integer != 0;
}

int64_t Json::AsInt64() const {
  // Accepts 2.0 but not 2.5. The bound lies inside the range of int64_t, so the cast is defined;
  // infinity fails it, and NaN fails the comparison with its own truncation.
  if (Holds == Kind::Real && Real == std::trunc(Real) && std::abs(Real) < 9e18) return static_cast<int64_t>(Real);
  Expect(Kind::Integer);
  return Integer;
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  if (!std::in_range<int>(value)) Reject("the number is too large");
  return static_cast<int>(value);
}

double Json::AsDouble() const {
  if (Holds == Kind::Integer) return static_cast<double>(Integer);
  if (IsText() && Text == "Infinity") return Math::Infinity;
  if (IsText() && Text == "-Infinity") return -Math::Infinity;
  if (IsText() && Text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  Expect(Kind::Real);
  return Real;
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

const std::string& Json::AsText() const {
  Expect(Kind::Text);
  return Text;
}

std::string Json::ToText() const {
  if (IsNull()) return "";
  // Dump would add ".0" to a whole value and quotes to NaN.
  if (Holds == Kind::Real) return FormatValue(Real);
  return IsBool() || IsNumber() ? Dump() : AsText();
}

const std::vector<Json>& Json::Items() const {
  if (!IsNull()) Expect(Kind::List);
  return Elements;
}

std::vector<Json>& Json::EditItems() {
  if (IsNull()) Holds = Kind::List;
  Expect(Kind::List);
  return Elements;
}

const std::vector<Json::Member>& Json::Members() const {
  if (!IsNull()) Expect(Kind::Object);
  return Fields;
}

std::vector<Json::Member>& Json::EditMembers() {
  if (IsNull()) Holds = Kind::Object;
  Expect(Kind::Object);
  return Fields;
}

// Only the vector of the value's own kind is filled, so this is the length of a list or map and 0
// for a scalar.
size_t Json::Size() const { return Elements.size() + Fields.size(); }
// The reference lasts until the list next grows.
Json& Json::Add(Json item) { return EditItems().emplace_back(std::move(item)); }

const Json& Json::At(size_t index) const {
  // Items() has already thrown for other kinds. Null has no items, so every index is rejected.
  if (index >= Items().size()) Reject(Format("expected at least {0} items", index + 1));
  return Elements[index];
}

const Json* Json::Find(std::string_view key) const {
  // A linear search. Other kinds have no fields, so they give nullptr instead of throwing.
  for (const Member& member : Fields) {
    if (member.Key == key) return &member.Value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  // One shared null lets lookups be chained through absent keys. It has no origin, so errors
  // raised on it name no place; Require reports the parent's.
  static const Json nothing;
  const Json* found = Find(key);
  return found ? *found : nothing;
}

const Json& Json::Require(std::string_view key) const {
  if (!Has(key)) Reject(Format("'{0}' is missing", key));
  return *Find(key);
}

Json& Json::Set(std::string_view key, Json value) {
  // An existing key keeps its position. Otherwise EditMembers throws unless this is a map or null.
  if (Json* found = Find(key)) return *found = std::move(value);
  EditMembers().push_back({std::string(key), std::move(value)});
  return Fields.back().Value;
}

void Json::Remove(std::string_view key) {
  // The key is copied first because it may view a member's own Key, which erasing moves or
  // destroys.
  std::erase_if(Fields, [name = std::string(key)](const Member& member) { return member.Key == name; });
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    // Rejected through the member's value, so the message carries that entry's line and not the
    // map's.
    if (std::ranges::find(keys, key) == keys.end()) value.Reject(Format("unknown key '{0}'", key));
  }
}

void Json::SetOrigin(std::string_view file, int line) {
  const std::scoped_lock lock(Files().Lock);
  auto& names = Files().Names;
  auto found = std::find(names.rbegin(), names.rend(), file);
  if (found == names.rend()) {
    names.emplace_back(file);
    // Appending may have moved the names, so the iterator is taken again.
    found = names.rbegin();
  }
  // Turns the reverse position into an index: the last of three names is 3 - 0 - 1 = 2.
  File = static_cast<uint16_t>(names.rend() - found - 1);
  Line = line;
}

std::string Json::Where() const {
  // The mutex is not recursive, so neither Where nor Reject may be called with it held.
  const std::scoped_lock lock(Files().Lock);
  return File == 0 ? "" : Format("{0}:{1}", Files().Names[File], Line);
}

void Json::Reject(std::string_view why) const { throw JsonError((File == 0 ? "" : Where() + ": ") + std::string(why)); }

bool Json::operator==(const Json& other) const {
  // Whole and real numbers compare by value, so 1 equals 1.0.
  if (IsNumber() && other.IsNumber() && Holds != other.Holds) return AsDouble() == other.AsDouble();
  // Members must match in order too; origins are ignored.
  return Holds == other.Holds && Integer == other.Integer && Real == other.Real && Text == other.Text &&
         Elements == other.Elements && Fields == other.Fields;
}
