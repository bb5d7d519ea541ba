#include "engine/core/Rng.h"

#include <random>

namespace {

// The generator is fixed by the standard; its distributions are not, so they are written out below.
std::mt19937_64 generator;

}  // namespace

namespace Rng {

void Seed(uint64_t seed) { generator.seed(seed); }

int Int(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(generator() % span));
}

float Float(float low, float high) {
  constexpr int Bits = 24;
  const double share = static_cast<double>(generator() >> (64 - Bits)) / ((1 << Bits) - 1);
  return static_cast<float>(low + (double{high} - low) * share);
}

Vec2 InUnitCircle() {
  for (;;) {
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    if (Math::LengthSq(point) <= 1) return point;
  }
}

Vec3 InUnitSphere() {
  for (;;) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (Math::LengthSq(point) <= 1) return point;
  }
}

}  // namespace Rng
