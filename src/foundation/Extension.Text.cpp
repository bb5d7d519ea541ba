/*
 * Builds texts from numbers, colours and lists. The vector and rectangle forms send each component
 * through the float form, so rounding is decided in one place.
 */
#include "foundation/Extension.Text.h"

namespace Extension {

std::string ToData(float value, int digits) {
  // Scaling in double keeps float error out of the rounding: 0.125 with two digits becomes 12.5,
  // then 12, then "0.12".
  const double scale = std::pow(10.0, digits);
  return FormatValue(Math::Round(value * scale) / scale);
}

std::string ToData(Vec2 value, int digits) {
  return Format("({0}, {1})", ToData(value.x, digits), ToData(value.y, digits));
}

std::string ToData(Vec3 value, int digits, bool z) {
  if (!z) return ToData(Vec2(value), digits);
  return Format("({0}, {1}, {2})", ToData(value.x, digits), ToData(value.y, digits), ToData(value.z, digits));
}

std::string ToData(const Rect2& value, int digits) {
  return Format("({0}, {1}, {2}, {3})", ToData(value.x, digits), ToData(value.y, digits), ToData(value.width, digits),
                ToData(value.height, digits));
}

std::string ToData(Rgba color) { return "#" + color.ToHex(); }

std::string ToData(const std::vector<std::string>& items, char separator) {
  std::string text;
  // The separator goes in only once there is text, so "", "a", "", "b" with a comma give "a,,b".
  for (const std::string& item : items) text.append(text.empty() ? 0 : 1, separator).append(item);
  return text;
}

std::string SumString(const std::vector<std::string>& list, bool addLine) {
  return addLine ? ToData(list, '\n') : Strings::Join(list, "");
}

std::string Reverse(std::string_view text) {
  // Reversing the bytes would tear multi-byte characters apart, so the text is decoded first.
  std::u32string characters = Strings::Decode(text);
  std::ranges::reverse(characters);
  return Strings::Encode(characters);
}

std::string GetColorText(std::string_view val, Rgba color) { return GetColorText(val, ToData(color)); }

std::string GetColorText(std::string_view val, std::string_view color) {
  return Format("<color={0}>{1}</color>", color, val);
}

void AppendBeforeLine(std::string& builder, int line) {
  // A negative count would turn into a huge unsigned one, hence the floor of 0.
  if (!builder.empty()) builder.append(std::max(line, 0), '\n');
}

}  // namespace Extension
