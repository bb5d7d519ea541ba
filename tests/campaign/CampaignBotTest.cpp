#include <gmock/gmock.h>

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

// A try that runs over its bound fails with where the squad stood and is played again; a road that runs over ends
// the run there, whatever the play was doing.
TEST_F(CampaignBot, ATryAndTheRoadEndAtTheirBounds) {
  StartGame();
  TrySeconds = 3;  // the kit by the wreck is a walk of more than that
  EXPECT_FALSE(PlayRoute());
  ASSERT_FALSE(Records().empty());
  EXPECT_EQ(Records().back().MissionID, "M0000");
  EXPECT_EQ(Records().back().Tries, 3);
  EXPECT_THAT(Table(), testing::HasSubstr("failed: M0000, try 3: the try ran over its"));
  EXPECT_THAT(Table(), testing::HasSubstr("game min, in Zone_X10Y15 at ("));

  TrySeconds = 3600;
  RunSeconds = 2;
  EXPECT_FALSE(PlayRoute());
  EXPECT_THAT(Table(), testing::HasSubstr("failed: the road ran over its"));
  EXPECT_THAT(Table(), testing::HasSubstr("game hours in M0000, in Zone_X10Y15 at ("));
}

}  // namespace
