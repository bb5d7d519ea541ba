/*
 * Blends two integers in whole millionths, with 128-bit products so that large values keep their
 * digits.
 */
#include "foundation/Util.Ranges.h"

int64_t Util::Lerp(int64_t a, int64_t b, double t) {
  constexpr int64_t Million = 1'000'000;
  if (t >= 1) return b;
  const __int128 share = Math::ToInt64(Math::Round(t * Million));
  return static_cast<int64_t>(a + share * (static_cast<__int128>(b) - a) / Million);
}
