#include <gmock/gmock.h>

#include "packer/Pack.h"
#include "packer/checks/ContentCheck.h"

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// The faults of the rule for texts given in English, German, Japanese and Thai.
std::vector<std::string> FaultsOf(const std::string& english, const std::string& german,
                                  const std::string& japanese = "", const std::string& thai = "") {
  TableSources sources;
  sources.AddTexts("eng", ParseYaml(english, "eng.yaml"));
  sources.AddTexts("deu", ParseYaml(german, "deu.yaml"));
  sources.AddTexts("jpn", ParseYaml(japanese, "jpn.yaml"));
  sources.AddTexts("tha", ParseYaml(thai, "tha.yaml"));
  sources.Finish();
  EXPECT_THAT(sources.Errors, IsEmpty());
  ContentCheck content(sources);
  content.RunRule("TranslationsKeepTheFormOfTheEnglish");
  return content.Faults;
}

}  // namespace

// A translation that loses a place the game fills, a number, or the stop of a sentence fails the build; one that
// only writes the same thing its own way passes.
TEST(TextRules, ATranslationKeepsTheFormOfTheEnglish) {
  EXPECT_THAT(FaultsOf(R"(RATE: "Rate of fire {0:0.0}/s"
HEAL: "Heals 50% over {0}s."
LIGHT: Lights the way at night.
MAX: HP max
MARK: "."
TIME: Ten minutes to the signal.
PAIR: "{0} {1}")",
                       R"(RATE: "Feuerrate {0}/s"
HEAL: "Heilt 5% in {0}s."
LIGHT: Leuchtet nachts den Weg
MAX: HP max.
MARK: ","
PAIR: "{0}")",
                       R"(RATE: "連射速度 {0:0.0}/秒"
HEAL: "{0}秒で50%回復。"
LIGHT: 夜道を照らす。
TIME: 信号まで10分。)",
                       R"(LIGHT: ส่องทางในเวลากลางคืน)"),
              UnorderedElementsAre(
                  "deu.yaml:1: TextData.Deu \"Feuerrate {0}/s\": has the places {0} where the English has {0:0.0}",
                  "deu.yaml:2: TextData.Deu \"Heilt 5% in {0}s.\": has the numbers 5 where the English has 50",
                  "deu.yaml:3: TextData.Deu \"Leuchtet nachts den Weg\": ends without a stop, where the English ends "
                  "a sentence",
                  "deu.yaml:6: TextData.Deu \"{0}\": has the places {0} where the English has {0} {1}"));
  EXPECT_THAT(FaultsOf("NOTE: Stay on the road", "NOTE: Bleib auf der Straße."),
              UnorderedElementsAre("deu.yaml:1: TextData.Deu \"Bleib auf der Straße.\": ends in a full stop, where the "
                                   "English ends no sentence"));
}
