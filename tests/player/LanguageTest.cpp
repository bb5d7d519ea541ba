/*
 * Sets LC_ALL to one locale after another and checks the language that UserOption::Awake picks for
 * each, then puts the variable back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "data/Enums.h"
#include "player/UserOption.h"

namespace {

// The first start takes the language of the machine's locale; Vietnamese, and one the game has no texts for, give
// English.
TEST(Language, TheFirstStartTakesTheLocalesLanguage) {
  const char* before = std::getenv("LC_ALL");
  // Copied, because the pointer from getenv may go stale once setenv changes the variable.
  const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
  const std::pair<const char*, eLanguage> cases[] = {{"vi_VN.UTF-8", eLanguage::ENG},
                                                     {"pt_BR", eLanguage::PRT},
                                                     {"zh_TW.UTF-8", eLanguage::CHT},
                                                     {"ru_RU", eLanguage::RUS},
                                                     {"id_ID", eLanguage::IDN},
                                                     {"nl_NL", eLanguage::ENG},
                                                     {"C", eLanguage::ENG}};
  for (const auto& [locale, language] : cases) {
    setenv("LC_ALL", locale, 1);
    // A new object for each case, so that no language set by the one before is left in it.
    UserOption option;
    option.Awake();
    EXPECT_EQ(option.Language, language) << locale;
  }
  // An unset variable differs from an empty one, so it is removed rather than set to "".
  if (kept) {
    setenv("LC_ALL", kept->c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

}  // namespace
