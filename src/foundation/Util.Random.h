#pragma once

#include "foundation/Util.Ranges.h"

// Every roll of the dice in the game's rules.
namespace Util {

// A percent chance, with `max` 100.
inline bool Rand(int rate, int max) { return Rng::Int(0, max) < rate; }
// A fractional chance; the draw includes both 0 and `max`.
template <std::floating_point Rate>
bool Rand(Rate rate, float max) {
  return rate >= Rng::Float(0, max);
}
// Both ends included.
inline int RandRange(int min, int max) { return Rng::Int(min, max == INT32_MAX ? max : max + 1); }

// An index in proportion to the weights, or any index when they sum to nothing. Rounding can make the float form
// give the number of weights, and no weights give 0: test before indexing.
int RandRate(const std::vector<int>& rateArray);
int RandRate(const std::vector<float>& rateArray);
template <class T, class Weight>
T RandRate(const std::vector<T>& list, const std::vector<Weight>& rateArray) {
  return GetAt(list, RandRate(rateArray));
}

// Any one item; a default value when there is none.
template <class T>
T Rand(const std::vector<T>& array) {
  return array.empty() ? T{} : array[Rng::Int(0, static_cast<int>(array.size()))];
}
template <class T, class... More>
T RandParams(T first, More... more) {
  return Rand(std::vector<T>{first, more...});
}
// At most `count` of the items, in their order.
template <class T>
std::vector<T> Rand(std::vector<T> list, int count) {
  while (std::ssize(list) > std::max(count, 0)) list.erase(list.begin() + Rng::Int(0, static_cast<int>(list.size())));
  return list;
}

Vec3 RandAngle(Vec3 axis, float min, float max);
// On a circle, and on a ring.
Vec3 RandCirclePos(float radius);
Vec3 RandCirclePos(float min, float max);
// `angle` is the cone's whole opening.
Vec3 RandConePos(Vec2 dir, float angle, float length);
Vec3 RandPos(const Box3& bounds);
Vec3 RandPos(Vec2 min, Vec2 max);
// In a rectangle centred on the origin.
Vec3 RandPos(float w, float h);

}  // namespace Util
