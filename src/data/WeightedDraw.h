#pragma once

#include "foundation/Util.Random.h"

// Draws one of `rows`, each weighing its Probability times `scale`. What the weights leave of `whole` draws none.
template <class Row>
Row DrawByProbability(const std::vector<Row>& rows, float scale, float whole) {
  if (rows.empty()) return {};
  std::vector<float> weights;
  float sum = 0;
  for (const Row& row : rows) sum += weights.emplace_back(scale * row->Probability);
  if (whole > 0 && whole > sum) weights.push_back(whole - sum);
  const size_t drawn = Util::RandRate(weights);
  return drawn < rows.size() ? rows[drawn] : Row{};
}
