#include "data/maps/DoorInfo.h"
#include "support/EngineTest.h"

namespace {

using CampaignRoad = EngineTest;

// A door opens on one of its outcomes, drawn by weight. Behind the doors whose survivor a mission counts, every
// outcome is that survivor: a crate drawn in their place would leave the mission without anyone to rescue.
TEST_F(CampaignRoad, TheDoorsThatHideAMissionsSurvivorHideNothingElse) {
  for (const char* doorID : {"Hayloft"}) {
    SCOPED_TRACE(doorID);
    const auto door = DOOR_INFO::Get(doorID);
    ASSERT_TRUE(door);
    const auto outcomes = DOOR_INFO::MakeData(door);
    ASSERT_FALSE(outcomes.empty());
    for (const DoorOpenData& outcome : outcomes) EXPECT_EQ(outcome.Type, eDoorOpenType::Survivor);
  }
}

}  // namespace
