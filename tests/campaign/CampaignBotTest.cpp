#include <filesystem>
#include <fstream>

#include "campaign/CampaignBot.h"
#include "player/USER.h"

namespace {

// From a new profile through the title and the opening, and on along the road mission after mission, as far as
// their plays go; the table of game time and falls is printed and kept.
TEST_F(CampaignBot, PlaysFromANewProfileToTheEnding) {
  StartGame();
  const bool played = PlayRoute();
  const std::string table = Table();
  std::printf("seed %llu\n%s", static_cast<unsigned long long>(Options.Seed.value_or(0)), table.c_str());
  std::filesystem::create_directories(OutputFolder());
  std::ofstream(OutputFolder() / Format("seed-{0}.txt", Options.Seed.value_or(0))) << table;
  EXPECT_TRUE(played) << table;
  EXPECT_FALSE(Records().empty());
  // Asked for, the save it leaves goes to that folder, as a start for other long runs.
  if (const char* saveTo = std::getenv("DUSKWARD_CAMPAIGN_SAVE")) {
    USER::SAVE(true);
    std::filesystem::create_directories(saveTo);
    for (const auto& file : std::filesystem::directory_iterator(Options.ProfileFolder)) {
      if (file.is_regular_file()) {
        std::filesystem::copy_file(file.path(), std::filesystem::path(saveTo) / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
  }
}

}  // namespace
