/*
 * Fills the places of a format string with arguments printed in a given style. FormatList finds
 * each place, Fill splits it into index, width and style, and FormatValue picks the printing by
 * the argument's type. Styled numbers become a Decimal, whose Print does the rounding on decimal
 * digits; PrintNumber and PrintPicture only work out how many digits to ask of it.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Strings.h"

namespace {

constexpr int MaxWidth = 99;

// A number as the decimal digits that its type can vouch for, so that 0.1f x 100 is 10 and rounding sees 2.675
// as it was written.
class Decimal {
 public:
  // The digits are kept without the sign: substr(1) drops the minus of a negative value, substr(0)
  // keeps the rest.
  explicit Decimal(int64_t value) : IsNegative(value < 0), Digits(std::to_string(value).substr(value < 0)) {
    Point = static_cast<int>(Digits.size());
  }
  // Point is the number of digits before the decimal point, and may be negative: 2.675 has digits
  // 2675 and then zeros with Point 1, while 0.05 has Point -1.
  Decimal(double value, int significant) : IsNegative(value < 0) {
    const std::string text = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    const size_t exponent = text.find('e');
    Digits = text[0] + text.substr(2, exponent - 2);
    Point = std::stoi(text.substr(exponent + 1)) + 1;
  }

  // Halves go away from zero, as a reader expects of a shown number.
  std::string Print(int minWhole, int minFraction, int maxFraction, bool grouped) const {
    const int whole = std::max(Point, 0) + 1;  // One spare digit for a carry.
    std::string text;
    for (int i = Point - whole; i < Point + maxFraction; ++i) text += DigitAt(i);
    if (DigitAt(Point + maxFraction) >= '5') {
      // Adds one to the last digit and carries leftwards over nines. The spare zero in front stops
      // the carry inside the text: 9.99 to one place goes from 099 to 100 and prints as 10.0.
      for (size_t i = text.size(); ++text[--i] > '9';) text[i] = '0';
    }
    const bool isZero = text.find_first_not_of('0') == text.npos;
    std::string head = text.substr(0, whole), tail = text.substr(whole);
    // Drops all leading zeros, the spare one included, then puts back as many as minWhole asks
    // for. With minWhole 0, as in "#.##", 0.5 prints as ".5".
    head.erase(0, head.find_first_not_of('0'));
    head.insert(0, std::max(0, minWhole - static_cast<int>(head.size())), '0');
    for (int i = static_cast<int>(head.size()) - 3; grouped && i > 0; i -= 3) head.insert(i, ",");
    while (static_cast<int>(tail.size()) > minFraction && tail.back() == '0') tail.pop_back();
    // A number that rounds to zero loses its minus: -0.4 without decimals is "0".
    return (IsNegative && !isZero ? "-" : "") + head + (tail.empty() ? "" : "." + tail);
  }

  void TimesHundred() { Point += 2; }
  // Returns whether there was a minus sign.
  bool DropSign() { return std::exchange(IsNegative, false); }

 private:
  // Places outside the stored digits read as zero, so Print may ask for any position.
  char DigitAt(int index) const { return index >= 0 && index < static_cast<int>(Digits.size()) ? Digits[index] : '0'; }

  bool IsNegative;
  std::string Digits;
  int Point;
};

std::string PrintPicture(Decimal number, std::string_view style) {
  if (const size_t split = style.find(';'); split != style.npos) {
    // The second part writes its own sign, so the number's is dropped: -5 in "+0;-0" prints as
    // "-5", not "--5".
    style = number.DropSign() ? style.substr(split + 1) : style.substr(0, split);
  }
  const size_t first = style.find_first_of("0#"), last = style.find_last_of("0#.");
  if (first == style.npos) return std::string(style);
  const std::string_view picture = style.substr(first, last - first + 1);
  const size_t point = std::min(picture.find('.'), picture.size());
  const auto count = [](std::string_view part, char c) { return static_cast<int>(std::ranges::count(part, c)); };
  const std::string_view whole = picture.substr(0, point), fraction = picture.substr(point);
  // Moves the point instead of multiplying, so no binary rounding enters: 0.25 in "0%" is "25%".
  if (Strings::Contains(style, "%")) number.TimesHundred();
  return std::string(style.substr(0, first)) +
         number.Print(count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'),
                      count(whole, ',') > 0) +
         std::string(style.substr(last + 1));
}

std::string PrintNumber(const Decimal& number, std::string_view style) {
  if (style.empty()) return number.Print(1, 0, MaxWidth, false);
  const auto given = Strings::ParseInteger(style.substr(1));
  // A picture such as "00" also gets in here, as its rest is an integer, but matches no letter and
  // goes on to PrintPicture.
  if (style.size() == 1 || given) {
    const int digits = static_cast<int>(std::clamp<int64_t>(given.value_or(2), 0, MaxWidth));
    switch (Strings::Upper(style)[0]) {
      case 'D':
        return number.Print(given ? std::max(digits, 1) : 1, 0, 0, false);
      case 'F':
        return number.Print(1, digits, digits, false);
      case 'N':
        return number.Print(1, digits, digits, true);
      default:
        break;
    }
  }
  return PrintPicture(number, style);
}

template <class Real>
std::string PrintReal(Real value, int significant, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return style == "R" ? fmt::format("{}", value) : PrintNumber(Decimal(value, significant), style);
}

// Fills one place, given without its braces.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArg> args) {
  // The colon is looked for first, so that a comma in a style such as "#,##0" is not taken for the
  // width. "1,-6:F1" gives index 1, width -6 and style "F1".
  const size_t colon = std::min(place.find(':'), place.size());
  const std::string_view head = place.substr(0, colon), style = place.substr(std::min(colon + 1, place.size()));
  const size_t comma = head.find(',');
  const auto index = Strings::ParseInteger(head.substr(0, comma));
  const auto width = comma == head.npos ? 0 : Strings::ParseInteger(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -MaxWidth || *width > MaxWidth)
    return {};
  const std::string text = FormatValue(args[*index], style);
  if (*width == 0) return text;
  const std::string padding(std::max<int64_t>(0, std::abs(*width) - Strings::Length(text)), ' ');
  // A positive width aligns to the right, a negative one to the left; longer text is not cut.
  return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view style) {
  if (const auto* text = std::get_if<std::string>(&arg.Value)) return *text;
  // Digits past the seventh are lost outside the "R" style: the float 16777216 prints as 16777220.
  if (const auto* real = std::get_if<float>(&arg.Value)) return PrintReal(*real, 7, style);
  if (const auto* real = std::get_if<double>(&arg.Value)) return PrintReal(*real, 15, style);
  const int64_t integer = std::get<int64_t>(arg.Value);
  if (style.empty() || style == "R") return std::to_string(integer);
  if (style[0] != 'X') return PrintNumber(Decimal(integer), style);
  // 255 in "X4" is "00FF".
  return fmt::format("{:0{}X}", integer,
                     std::clamp<int64_t>(Strings::ParseInteger(style.substr(1)).value_or(1), 1, MaxWidth));
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      ++i;
    } else if (const size_t end = c == '{' ? format.find('}', i) : format.npos; end != format.npos) {
      // When Fill refuses a place, only its opening brace is copied and the scan goes on behind
      // it, so a good place further in is still filled.
      if (const auto filled = Fill(format.substr(i + 1, end - i - 1), args)) {
        text += *filled;
        i = end;
        continue;
      }
    }
    text += c;
  }
  return text;
}
