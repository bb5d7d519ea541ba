/*
 * Reads insets from one, two or four numbers, and writes all four.
 */
#include "engine/gui/GuiInsets.h"

void Codec<GuiInsets>::Read(GuiInsets& value, const Json& json, const ReadContext&) {
  const std::vector<Json> given = json.IsList() ? json.Items() : std::vector{json};
  if (given.size() != 1 && given.size() != 2 && given.size() != 4) json.Reject("expected one, two or four numbers");
  // Wraps round a shorter list: [10, 4] gives left 10, top 4, right 10, bottom 4.
  const auto side = [&](size_t index) { return given[index % given.size()].AsFloat(); };
  value = {side(0), side(1), side(2), side(3)};
}

Json Codec<GuiInsets>::Write(const GuiInsets& value) {
  return ToJson(std::vector{value.Left, value.Top, value.Right, value.Bottom});
}
