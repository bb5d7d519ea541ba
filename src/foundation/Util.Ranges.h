#pragma once

#include "engine/Core.h"

enum class eGenderType;

// Range tests, counters and unit conversions.
namespace Util {

// Integers exclude the upper bound; floats include it.
inline bool Compare(int value, int min, int max) { return value >= min && value < max; }
template <std::floating_point Real>
bool Compare(Real value, float min, float max) {
  return value >= min && value <= max;
}

// The item, or a default value for an index outside the list.
template <class List>
typename List::value_type GetAt(const List& array, int index) {
  return Compare(index, 0, static_cast<int>(array.size())) ? array[index] : typename List::value_type{};
}
template <class List>
typename List::value_type ConfirmArray(const List& array, int index) {
  return GetAt(array, index);
}
template <class T>
void AddArray(std::vector<T>& array, T value) {
  array.push_back(std::move(value));
}

// A counter that wraps to 0 on reaching `max`.
inline int AddCount(int cur, int max, int add) { return cur + add < max ? cur + add : 0; }
// Moves by `a` a second, for one frame, without overshooting.
inline float IncrementTowards(float n, float target, float a) { return Math::Approach(n, target, a * Clock::Delta()); }
inline float IncrementSpeed(float n, float target, float a) { return IncrementTowards(n, target, a); }
// In millionths; `t` below 0 is not clamped.
int64_t Lerp(int64_t a, int64_t b, double t);

// The tables give lengths in hundredths of a world unit.
inline float ConvertWP(float pos) { return pos * 0.01f; }
inline float CalcPlayTimeByLength(float lenght, float lengthPerSec) { return lenght / ConvertWP(lengthPerSec); }
inline int MinuteToSecond(int m) { return m * 60; }
inline Vec2 CalPos(Vec2 dir, float duration, float speed) { return dir * duration * speed; }
inline float FeetToPos(float feet) { return feet * 0.1f - 100; }
inline float PosToFeet(float y) { return y * 10 + 1000; }
inline float LengthToPos(float length) { return length * 0.1f; }
inline float PosToLength(float x) { return x * 10; }
inline float GetDeltaX(float lenght) { return ConvertWP(lenght) * 0.033333335f; }

constexpr Rgba ConvertColor(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }
constexpr Rgba ChangeAlpha(Rgba c, float a) { return c.WithAlpha(a); }

template <class T>
T GetGenderValue(eGenderType type, T male, T female) {
  return GetAt(std::array{male, female}, static_cast<int>(type));
}

}  // namespace Util
