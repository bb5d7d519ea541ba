#include <gtest/gtest.h>

#include "engine/Core.h"

TEST(Format, PrintsNumbersAsTextsAskForThem) {
  const struct {
    const char* Pattern;
    FormatArg Value;
    const char* Expected;
  } cases[] = {
      {"{0}", 0.1f * 100, "10"},
      {"{0}", 0.3f, "0.3"},
      {"{0}", -0.0f, "0"},
      {"{0:0.##}", 2.675f, "2.68"},
      {"{0:0.##}%", 3.0f, "3%"},
      {"{0:0.0}", 9.96, "10.0"},
      {"{0:0.}", 59.6f, "60"},
      {"{0:+0.#;-0.#}%", 12.5f, "+12.5%"},
      {"{0:+0.#;-0.#}%", -8, "-8%"},
      {"{0:00}", 7, "07"},
      {"{0:F0}", -0.2f, "0"},
      {"{0:F2}", 0.004, "0.00"},
      {"{0:D3}", -5, "-005"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"[{0, 5}]", "äö", "[   äö]"},
      {"{{{0}}}", INT64_MIN, "{-9223372036854775808}"},
      {"{0:F1}", Math::Infinity, "Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format(c.Pattern, c.Value), c.Expected) << c.Pattern;
}

TEST(Format, LeavesABadPlaceAsWritten) {
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{-1}", "{0,99999999}", "{}", "a{0"}) {
    EXPECT_EQ(Format(pattern, 1), pattern);
  }
}

// A format written in the code, as the log takes it, is checked as it is compiled: each of these would print a place
// as written or leave an argument out, and does not compile as a log message.
static_assert(FitsArguments("{0} of {1,-5:F1}, {{braces}}", 2));
static_assert(FitsArguments("{1} before {0}", 2) && FitsArguments("none", 0));
static_assert(!FitsArguments("{}", 1) && !FitsArguments("{} is {}", 2));
static_assert(!FitsArguments("{1}", 1) && !FitsArguments("{0}", 2) && !FitsArguments("{0", 1));
static_assert(!FitsArguments("a } alone", 0) && !FitsArguments("{x}", 1) && !FitsArguments("{0,}", 1));
