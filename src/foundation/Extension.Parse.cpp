/*
 * Reads numbers, booleans, colours, vectors and separated lists out of text. The scalar readers
 * fall back to a default, while malformed vectors, boolean lists and enumeration lists end in
 * Refuse, which throws. Vectors and rectangles share ToTuple. Typed lists are cut by ReadAllParts
 * or ReadFilledParts, which differ in their treatment of empty parts and hand each part to a
 * reader for one item.
 */
#include "foundation/Extension.Parse.h"

namespace Extension {
namespace {

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<double> value = Strings::ParseReal(text);
  // Checked before narrowing, because converting a double beyond the float range is undefined. The
  // negated comparison also turns away NaN, for which `<=` is false. 1e39 is refused.
  if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*value);
}

// Keeps "false" apart from a malformed word: ToBool treats both as false, but ToBoolArray throws
// on the second.
std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = Strings::Lower(Strings::Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// True only for texts of two characters or more, since the first and last must differ; the
// callers' `size() - 2` therefore cannot wrap round.
bool IsInParentheses(std::string_view text) { return text.starts_with('(') && text.ends_with(')'); }

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
  throw ConversionError(Format("\"{0}\" is not {1}", text, wanted));
}

template <size_t Count>
std::array<float, Count> ToTuple(std::string_view text) {
  std::array<float, Count> numbers{};
  if (!IsInParentheses(text)) return numbers;
  const std::vector<std::string> parts = Strings::Split(text.substr(1, text.size() - 2), ',');
  for (size_t i = 0; i < Count; ++i) {
    // A missing part counts as malformed instead of being read past the end. Parts beyond Count
    // are ignored: read as two numbers, "(1,2,3)" gives 1 and 2, while "(1)" throws.
    const std::optional<float> number = i < parts.size() ? ParseFloat(parts[i]) : std::nullopt;
    if (!number) Refuse(text, Format("{0} numbers", Count));
    numbers[i] = *number;
  }
  return numbers;
}

template <class Read>
auto ReadAllParts(std::string_view text, char separator, Read read) {
  std::vector<decltype(read(text))> items;
  // Only an empty first part empties the list; later ones go to the reader. As integers, "1,,3"
  // gives 1, 0, 3, but ",2" gives nothing.
  if (text.empty() || text.front() == separator) return items;
  for (const std::string& part : Strings::Split(text, separator)) items.push_back(read(part));
  return items;
}

template <class Read>
auto ReadFilledParts(std::string_view text, char separator, Read read) {
  std::vector<decltype(read(text))> items;
  for (const std::string& part : Strings::Split(text, separator)) {
    if (!part.empty()) items.push_back(read(part));
  }
  return items;
}

}  // namespace

int ToInt32(std::string_view text) {
  const int64_t value = ToInt64(text);
  // Going through 64 bits makes "3000000000" come out as 0 and not as a wrapped number.
  return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

int64_t ToInt64(std::string_view text) { return Strings::ParseInteger(text).value_or(0); }

float ToSingle(std::string_view text) {
  // With the sign removed, the second call takes the plain path: "50%" is read as 50 and gives
  // 0.5.
  if (Strings::Contains(text, "%")) return ToSingle(Strings::Replace(text, "%", "")) * 0.01f;
  return ParseFloat(text).value_or(0);
}

double ToDouble(std::string_view text) {
  if (Strings::Contains(text, "%")) return ToDouble(Strings::Replace(text, "%", "")) * 0.01;
  // Commas go wherever they stand, so "1,234.5" is 1234.5. Trimming comes last because a removed
  // currency sign can leave a space at the end, which would hide a parenthesis or a trailing sign
  // from the tests below.
  std::string number(Strings::Trim(Strings::Replace(Strings::Replace(text, ",", ""), "\u00A4", "")));
  if (IsInParentheses(number)) {
    // "(12.5)" becomes "-12.5".
    number = "-" + number.substr(1, number.size() - 2);
  } else if (number.ends_with('-') || number.ends_with('+')) {
    // Moves the last character to the front: "12-" becomes "-12".
    std::rotate(number.begin(), number.end() - 1, number.end());
  }
  return Strings::ParseReal(number).value_or(0);
}

bool ToBool(std::string_view text) { return ParseBool(text).value_or(false); }

Rgba ToColor(std::string_view text) { return Rgba::Parse(text).value_or(Rgba::Clear); }

const ComponentType* ToType(std::string_view text) { return ComponentType::Find(text); }

Vec2 ToVector2(std::string_view text) {
  const auto [x, y] = ToTuple<2>(text);
  return {x, y};
}

Vec3 ToVector3(std::string_view text) {
  const auto [x, y, z] = ToTuple<3>(text);
  return {x, y, z};
}

Rect2 ToRect(std::string_view text) {
  const auto [x, y, width, height] = ToTuple<4>(text);
  return {x, y, width, height};
}

std::vector<std::string> ToStringArray(std::string_view text, char separator) {
  return Strings::Split(text, separator);
}

std::vector<int> ToInt32Array(std::string_view text, char separator) { return ReadAllParts(text, separator, ToInt32); }

std::vector<int64_t> ToInt64Array(std::string_view text, char separator) {
  return ReadAllParts(text, separator, ToInt64);
}

std::vector<float> ToFloatArray(std::string_view text, char separator) {
  return ReadAllParts(text, separator, ToSingle);
}

std::vector<bool> ToBoolArray(std::string_view text, char separator) {
  // Empty parts reach this reader too, so "true,,false" throws.
  return ReadAllParts(text, separator, [](std::string_view part) {
    const std::optional<bool> value = ParseBool(part);
    if (!value) Refuse(part, "True or False");
    return *value;
  });
}

// The separator must not be a comma: "(1,2)" would be cut into "(1" and "2)", neither of which is
// in parentheses, and give two zero vectors.
std::vector<Vec2> ToVector2Array(std::string_view text, char separator) {
  return ReadFilledParts(text, separator, ToVector2);
}

std::vector<Vec3> ToVector3Array(std::string_view text, char separator) {
  return ReadFilledParts(text, separator, ToVector3);
}

std::vector<int> ToEnumValues(const EnumTable& names, std::string_view text, char separator) {
  return ReadFilledParts(text, separator, [&names](std::string_view part) {
    // Names are tried before numbers.
    if (const std::optional<int> value = names.ValueOf(Strings::Trim(part))) return *value;
    const std::optional<int64_t> number = Strings::ParseInteger(part);
    // The number has to fit an int but need not be in the table, unlike in ToEnum, which turns an
    // unlisted number into 0.
    if (!number || !std::in_range<int>(*number)) Refuse(part, "a value of its enumeration");
    return static_cast<int>(*number);
  });
}

}  // namespace Extension
