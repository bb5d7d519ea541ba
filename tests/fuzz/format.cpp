// The format texts of the tables: "{index[,width][:style]}" places, filled with each kind of argument.

#include "engine/Core.h"
#include "fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = FuzzGame::Text(data, size);
  const FormatArg args[] = {int64_t{-1234567}, 0.5f, -1e300, std::string("황혼 {0}"), true, int64_t{42}};
  FormatList(text, args);
  FormatList(text, {});
  // The text as the style of one value.
  for (const FormatArg& arg : args) FormatValue(arg, text);
  return 0;
}
