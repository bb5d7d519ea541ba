#pragma once

#include "engine/Core.h"

// Values as the texts that maps, saves and labels hold. Extension.Parse.h reads them back.
namespace Extension {

// Rounded, halves to even, and without trailing zeros: "2.5", "(1.23, 5)".
std::string ToData(float value, int digits = 2);
std::string ToData(Vec2 value, int digits = 2);
std::string ToData(Vec3 value, int digits, bool z);
std::string ToData(const Rect2& value, int digits = 2);
// "#RRGGBBAA".
std::string ToData(Rgba color);
// Leading empty items leave no trace.
std::string ToData(const std::vector<std::string>& items, char separator);

std::string SumString(const std::vector<std::string>& list, bool addLine);
// By characters.
std::string Reverse(std::string_view text);
// The text inside a colour tag.
std::string GetColorText(std::string_view val, Rgba color);
std::string GetColorText(std::string_view val, std::string_view color);
// Ends what the builder holds, if anything, with line breaks.
void AppendBeforeLine(std::string& builder, int line = 1);
inline bool IsSame(std::string_view val, std::string_view compare) { return val == compare; }

}  // namespace Extension
