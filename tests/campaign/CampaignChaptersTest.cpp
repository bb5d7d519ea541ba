// A development aid for the far end of the road: each chapter played by the bot's plays, from a start that stands for
// the road before it. That start is granted (the missions before it done, the crew joined, the camp built, what the
// radio handed out on the way, and an estimate of the experience and scrap of the fights), which the bot's own run
// never is; the chapter itself is played as the bot plays it.
//
// The soak's campaign part plays them on the optimised build, where they take a minute together; alone:
//   DUSKWARD_CHAPTERS=1 build/release/duskward_tests --gtest_filter='CampaignChapters.*'

#include "campaign/CampaignBot.h"
#include "combat/TeamChar.h"
#include "data/missions/MissionInfo.h"
#include "data/story/DialogueInfo.h"
#include "data/story/RadioInfo.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Squad.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserNPC.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserMissionCounter.h"
#include "player/story/UserStory.h"
#include "world/WorldMain.h"

namespace {

// The camp's facilities that the story builds, by the step its mission ends.
const std::map<std::string, std::string, std::less<>> kBuilt{
    {"Storage2", "2003"},  {"FireflyDock", "3001"}, {"MortarPit", "2008"},
    {"TiltRotor", "3007"}, {"MuleDock", "3002"},    {"GunshipBeacon", "2009"},
};
// The kills along the road give about as much experience as its missions.
constexpr int kKillShare = 1;
constexpr size_t kSquadSize = 4;
// And the scrap they drop, less what the road's own building and crafting used, about one piece a mission.
constexpr int kScrapEach = 1;

// Each chapter takes minutes under the sanitizers, so they are played only when DUSKWARD_CHAPTERS is set, as the soak
// sets it for the optimised build.
class CampaignChapters : public CampaignBot {
 protected:
  void SetUp() override {
    if (!std::getenv("DUSKWARD_CHAPTERS")) GTEST_SKIP() << "set DUSKWARD_CHAPTERS to play the chapters";
    CampaignBot::SetUp();
  }

  // A new game, then the story as the road before `first` leaves it, and the squad set down at `at` on that map.
  void StartAt(const std::string& first, const std::string& mapID, Vec2 at) {
    StartGame();
    int exp = 0, passed = 0;
    std::string radio;
    for (std::string id = "M0000"; id != first;) {
      const auto row = MISSION_INFO::Get(id);
      ASSERT_TRUE(row) << id;
      USER::SaveStoryStep(id, eStoryStepState::End);
      if (!row->EndStoryStepID.empty()) USER::SaveStoryStep(row->EndStoryStepID, row->StoryStepState);
      exp += row->RewardEXP;
      ++passed;
      // A count the road finished stands at least at its mark, since later missions of its kind count on from it.
      if (row->MIssionCount > 1) {
        const auto counter = USER::Data()->MissionCounter;
        const double now = counter->GetCount(row->MissionType, row->MissionValue, "");
        counter->SetCount(row->MissionType, row->MissionValue, "", std::max(now, double(row->MIssionCount)));
      }
      radio = row->CompleteRadioID;
      if (!radio.empty()) {
        USER::Story()->StartRadio(radio);
        USER::Story()->CompleteRadio(radio);
        if (const auto talk = DIALOGUE_INFO::Get(RADIO_INFO::GetDialogueID(radio))) {
          for (const RewardItemData& reward : DIALOGUE_INFO::GetRewardItems(talk)) {
            USER::AddItem(reward.ID, reward.Count, 0);
          }
        }
      }
      if (const auto step = kBuilt.find(row->EndStoryStepID); step != kBuilt.end()) {
        USER::GetNPC(step->second, true)->Grade = 1;
      }
      if (id == "M0015-1") USER::SaveStoryStep("M0016", eStoryStepState::End);  // the Brood Mother, met on the way
      if (id == "M0029") USER::SaveStoryStep("M0028", eStoryStepState::End);    // and Tally Brand
      id = row->NextMissionID;
    }
    USER::Data()->UpdateDroneSkills();
    for (const char* crew : {"10002", "10003", "10004", "10005", "10006", "10007"}) {
      if (!USER::ConfirmStoryStep(std::string("Join_") + crew, eStoryStepState::End)) continue;
      // The first three to join go out with the leader; the others wait in the camp.
      if (USER::GetTeams().size() < kSquadSize) {
        GameUtil::OnFunction(eFunction::ChangeMember, crew);
      } else {
        USER::UnlockChar(crew, 0);
      }
    }
    GameUtil::AddExp(exp * (1 + kKillShare));
    USER::AddItem("50001", passed * kScrapEach, 0);
    CharManager::Inst()->CheckDrone();
    for (const Ref<TeamChar>& member : CharManager::Inst()->Teams) {
      if (member) member->HP = member->MaxHP;  // rested at the camp on the way
    }
    WorldMain::Inst()->MoveMap(mapID, Vec3(at, 0));
    Until([&] { return MapID() == mapID && InField(); }, 30, "the chapter's map never opened");
    ASSERT_TRUE(MissionManager::Inst()->AcceptMission(first));
    // The call that ended the mission before waits on the radio, as it would.
    if (!radio.empty()) {
      std::erase_if(USER::Story()->Radios, [&](const auto& r) { return r && r->ID == radio; });
      MissionManager::Inst()->ShowRadio(radio);
    }
    Idle(1);
    for (const auto& member : USER::GetTeams()) std::printf("%s level %d\n", member->CharID.c_str(), member->Level);
  }

  // The plays, one mission after the other, until `last` is done; the table of each is printed.
  void PlayChapter(const std::string& last) {
    for (std::string id = AwaitMission(8); !Done(last); id = AwaitMission(8)) {
      ASSERT_FALSE(id.empty()) << "no mission open before " << last << " was done";
      const Play* play = PlayFor(id);
      ASSERT_TRUE(play) << "no play for " << id;
      records.push_back({.MissionID = id, .Tries = 1});
      try {
        (*play)(*this);
        Until([&] { return Done(id); }, 30, id + " was played but is not done");
      } catch (const std::runtime_error& error) {
        std::printf("%s", Table().c_str());
        Screenshot("Chapter_" + id);
        FAIL() << id << ": " << error.what();
      }
      records.back().Finished = true;
      std::printf("%s done after %.1f game minutes\n", id.c_str(), records.back().GameSeconds / 60);
      DismissPopups();
    }
    std::printf("%s", Table().c_str());
  }
};

TEST_F(CampaignChapters, Reedmere) {
  StartAt("M0017", "Zone_X10Y14", {36, 7.5f});
  PlayChapter("M0019");
}

TEST_F(CampaignChapters, Radar) {
  StartAt("M0019-1", "Zone_X12Y16", {0, 20});
  PlayChapter("M0020");
}

TEST_F(CampaignChapters, CampFlies) {
  StartAt("M0021", "Zone_X12Y15", {25, -4});
  PlayChapter("M0023");
}

TEST_F(CampaignChapters, Quarry) {
  StartAt("M0024", "Zone_X11Y15", {0, -4});
  PlayChapter("M0026");
}

TEST_F(CampaignChapters, Tollgate) {
  StartAt("M0027", "Zone_X13Y15", {-10, 0});
  PlayChapter("M0029");
}

TEST_F(CampaignChapters, Saltworks) {
  StartAt("M0030", "Tollhouse", {0, -1});
  PlayChapter("M0032");
}

TEST_F(CampaignChapters, TheWayOut) {
  StartAt("M0033", "Zone_X13Y14", {-4, 12});
  PlayChapter("M1004");
}

TEST_F(CampaignChapters, TheLastRun) {
  StartAt("M1004", "Zone_X14Y13", {-38, -7.5f});
  PlayChapter("M1005");
}

}  // namespace
