/*
 * Puts the cloud save, the server clock, operator restores, achievements and rewarded adverts
 * through success, failure, stalling and lost network. The services answer through callbacks; the
 * fixture steps the engine until an answer comes and returns it as a plain value, so the tests
 * read from top to bottom. Work on a user's cloud data needs SignIn first, and tests that use the
 * cloud after a Restart sign in again. Faults are switched on per service and stay on until they
 * are switched off.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/services/CloudService.h"
#include "engine/services/Services.h"
#include "engine/storage/Profile.h"
#include "engine/system/Device.h"
#include "player/USER.h"
#include "player/inventory/UserInventory.h"
#include "player/online/AdsHelper.h"
#include "player/online/AdsManager.h"
#include "player/online/CloudManager.h"
#include "player/online/RestoreData.h"
#include "player/online/Server.h"
#include "player/online/SocialServiceManager.h"
#include "support/EngineTest.h"
#include "support/GuiProbe.h"

namespace {

class OnlineTest : public EngineTest {
 protected:
  static Ref<CloudManager> Cloud() { return CloudManager::Inst(); }
  static Ref<SocialServiceManager> Social() { return SocialServiceManager::Inst(); }

  // Makes a request, and gives its one answer.
  template <class... Args>
  std::tuple<Args...> Ask(std::type_identity_t<std::function<void(Callback<Args...>)>> request) {
    // Shared with the callback, so that an answer arriving after this function has given up still
    // has a list to go to.
    auto answers = std::make_shared<std::vector<std::tuple<Args...>>>();
    request({Unowned, [answers](Args... args) { answers->emplace_back(args...); }});
    EXPECT_TRUE(StepUntil([&] { return !answers->empty(); }));
    // A few more frames give a wrongly repeated answer the time to show up before the count is
    // checked.
    Step(5);
    EXPECT_EQ(answers->size(), 1u);
    // The checks above note a failure and go on, so at() is what stops a request that was never
    // answered.
    return answers->at(0);
  }
  // bool is spelled out because std::type_identity_t keeps Ask from deducing the answer's types
  // from the request.
  bool Succeeds(std::function<void(Callback<bool>)> request) { return std::get<0>(Ask<bool>(request)); }

  // The order matters: the cloud is initialised before the login. A failed ASSERT leaves only this
  // helper, and the calling test runs on.
  void SignIn() {
    ASSERT_TRUE(Succeeds([](auto done) { Cloud()->Init(done); }));
    ASSERT_TRUE(Succeeds([](auto done) { Social()->Login(done); }));
    ASSERT_TRUE(Cloud()->IsValidUser());
  }
  // An empty path means the whole root, and an absent json deletes what is there.
  bool Write(std::string root, std::string path, std::optional<std::string> json) {
    return Succeeds([&](auto done) { Cloud()->SetUserData(root, path, json, done); });
  }
  // Nothing for a failure.
  std::optional<std::string> Read(std::string root, std::string path = {}) {
    // An empty string is a read that worked and found nothing; callers must keep it apart from
    // nullopt.
    const auto [ok, json] = Ask<bool, std::string>([&](auto done) { Cloud()->GetUserData(root, path, done); });
    return ok ? std::optional(json) : std::nullopt;
  }
  // Gives one result each for save, load, write and read. A braced list is evaluated from left to
  // right, so the load meets the "{}" just saved, and the read meets the value just written.
  std::vector<bool> TryEverything() {
    return {Succeeds([](auto done) { Cloud()->SetAsync("{}", done); }),
            Succeeds([](auto done) { Cloud()->GetAsync(done); }), Write("userDatas", "a", "1"),
            Read("userDatas").has_value()};
  }
};

TEST_F(OnlineTest, ACloudCopyIsReadBackAfterARestart) {
  SignIn();
  EXPECT_TRUE(Succeeds([](auto done) { Cloud()->GetAsync(done); }));
  // Having no copy yet is a successful load that leaves no data, not a failure.
  EXPECT_FALSE(CloudManager::LoadedData());
  const std::string save = USER::ToJson();
  EXPECT_TRUE(Succeeds([&](auto done) { Cloud()->SetAsync(save, done); }));

  Restart(60);
  SignIn();
  EXPECT_TRUE(Succeeds([](auto done) { Cloud()->GetAsync(done); }));
  EXPECT_EQ(CloudManager::LoadedData(), save);
  EXPECT_TRUE(Write("userDatas", "ServerLoadedTime", "1750000000123"));
  // The 13 digits must come back as the same text, neither rounded nor put into exponent form.
  EXPECT_EQ(Read("userDatas", "ServerLoadedTime"), "1750000000123");
  EXPECT_TRUE(Write("userDatas", "", std::nullopt));
  EXPECT_EQ(Read("userDatas"), "");
}

TEST_F(OnlineTest, EachCloudFailureReachesItsCaller) {
  EXPECT_THAT(TryEverything(), testing::Each(false)) << "signed out";
  SignIn();
  EXPECT_THAT(TryEverything(), testing::Each(true));
  // Refused although the user is signed in and the service works: the text itself is not JSON.
  EXPECT_FALSE(Write("userDatas", "", "{not json"));

  Services::SetFault(Service::Cloud, ServiceFault::Fail);
  EXPECT_THAT(TryEverything(), testing::Each(false)) << "failing";
  // Left from the round that worked; a load that fails does not wipe the data loaded before it.
  EXPECT_EQ(CloudManager::LoadedData(), "{}");
  Services::SetFault(Service::Cloud, ServiceFault::None);
  Device::SetReachability(Device::Network::None);
  EXPECT_THAT(TryEverything(), testing::Each(false)) << "offline";
  EXPECT_FALSE(Succeeds([](auto done) { Cloud()->Init(done); }));
  EXPECT_FALSE(Succeeds([](auto done) { Social()->Login(done); }));
}

TEST_F(OnlineTest, AUserReachesOnlyTheirOwnNodes) {
  // The same code is tried before the login and again after it, when the login has used it up.
  EXPECT_FALSE(Succeeds([](auto done) { CloudService::SignIn("code-1", done); }));
  SignIn();
  EXPECT_FALSE(Succeeds([](auto done) { CloudService::SignIn("code-1", done); })) << "a code is good once";
  // None of these is the signed-in user's own node: the top, a whole root with and without its
  // slash, another user's node, and a value below that.
  for (const std::string path : {"", "userDatas", "userDatas/", "userDatas/other", "userDatas/other/x"}) {
    EXPECT_FALSE(std::get<0>(Ask<bool, std::string>([&](auto done) { Cloud()->GetData(path, done); }))) << path;
    EXPECT_FALSE(Succeeds([&](auto done) { CloudService::Write(path, "1", done); })) << path;
  }
}

TEST_F(OnlineTest, ADamagedDatabaseIsSetAsideAndTheEventFileIsBounded) {
  SignIn();
  // JSON cut off in the middle, as a broken write would leave it. The next read takes the database
  // as empty instead of failing.
  ASSERT_TRUE(Profile::Write("services/cloud.json", "{\"userDatas\": "));
  EXPECT_EQ(Read("userDatas"), "");
  // The braces make a default directory_iterator, which is the end, so this counts the entries.
  // Two of them show that the damaged file was kept.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Profile::PathOf("services")), {}), 2);

  // All 3000 events would fit under the limit only at less than 47 bytes each. Both files are
  // dereferenced, so the loop must log enough for the old one to exist.
  for (int i = 0; i < 3000; ++i) CloudService::LogEvent("GetData", Json::Object({{"UserId", "somebody"}}));
  EXPECT_LT(Profile::Read("analytics.jsonl")->size() + Profile::Read("analytics.old.jsonl")->size(), 140'000u);
}

TEST_F(OnlineTest, TheServerClockRunsThroughAPauseAndFallsBackOnTheDevice) {
  // A stalled request gets no answer until the fault is lifted; one frame is then enough to
  // deliver it.
  Services::SetFault(Service::Cloud, ServiceFault::Stall);
  Server::Inst()->LoadData({});
  Wait(1);
  EXPECT_FALSE(SERVER::Valid());
  Services::SetFault(Service::Cloud, ServiceFault::None);
  Step();
  EXPECT_TRUE(SERVER::Valid());

  const int64_t before = SERVER::UtcNow();
  // With the scale at zero the game stands still, yet two seconds of waiting must add 2000
  // milliseconds to the server's time, give or take 20.
  Clock::SetScale(0);
  Wait(2);
  EXPECT_NEAR(static_cast<double>(SERVER::UtcNow() - before), 2000, 20);

  Services::SetFault(Service::Cloud, ServiceFault::Fail);
  // A failed load also ends the validity gained from the earlier good one.
  EXPECT_FALSE(Succeeds([](auto done) { Server::Inst()->LoadData(done); }));
  EXPECT_FALSE(SERVER::Valid());
}

TEST_F(OnlineTest, OperatorRestoresAreGrantedOnceAndAnUnreadableListIsDeletedUnused) {
  using eClaim = RestoreData::eClaim;
  SignIn();
  const auto claim = [&] { return Ask<eClaim, std::vector<std::string>>(RestoreData::Claim); };
  EXPECT_EQ(claim(), std::tuple(eClaim::Nothing, std::vector<std::string>()));
  // Datas has to be a list, so the number 7 makes the whole entry unreadable.
  ASSERT_TRUE(Write("userRestores", "", R"({"Datas":7})"));
  EXPECT_EQ(claim(), std::tuple(eClaim::Unreadable, std::vector<std::string>()));
  EXPECT_EQ(Read("userRestores"), "") << "met once, not at every later cloud save";
  EXPECT_EQ(std::get<0>(claim()), eClaim::Nothing);

  // Unknown products are left out of the result, but the claim still counts as granted and uses up
  // the list.
  ASSERT_TRUE(Write("userRestores", "Datas", R"(["unknown"])"));
  EXPECT_EQ(claim(), std::tuple(eClaim::Granted, std::vector<std::string>()));
  ASSERT_TRUE(Write("userRestores", "Datas", R"(["duskward.tokens", "unknown", "duskward.storage2"])"));
  Services::SetFault(Service::Cloud, ServiceFault::Fail);
  EXPECT_EQ(std::get<0>(claim()), eClaim::Nothing) << "a list that cannot be read from the cloud stays there";
  Services::SetFault(Service::Cloud, ServiceFault::None);
  // Two of the three entries are known products. The claim after it finds nothing, so neither can
  // be granted twice.
  EXPECT_EQ(std::get<1>(claim()).size(), 2u);
  EXPECT_EQ(std::get<0>(claim()), eClaim::Nothing);
  Restart();
  // One pack is 200, so 400 here would mean a second grant. Reading after a restart shows that the
  // goods were saved.
  EXPECT_EQ(USER::Inventory()->GetTotalCount("70001", eStorageType::All), 200);
  EXPECT_EQ(USER::GetNPCGrade("2003-1"), 2);
}

TEST_F(OnlineTest, AchievementsAndBestScoresLastAndAreListed) {
  EXPECT_FALSE(Succeeds([](auto done) { Social()->ReportProgress("survey_1", 100, done); }));
  EXPECT_FALSE(Social()->ShowAchievementsUI());
  SignIn();
  EXPECT_TRUE(Succeeds([](auto done) { Social()->ReportProgress("survey_1", 100, done); }));
  // The lower score comes last, so the leaderboard's "1,200" proves that the best is kept and not
  // the latest.
  for (const int score : {1200, 7})
    EXPECT_TRUE(Succeeds([&](auto done) { Social()->ReportScore("rank_survey", score, done); }));

  Restart();
  SignIn();
  EXPECT_TRUE(Social()->IsCompleteAchievements("survey_1"));
  EXPECT_FALSE(Social()->IsCompleteAchievements("survey_2"));
  for (const auto& [show, text] : {std::pair(&SocialServiceManager::ShowAchievementsUI, "100%"),
                                   std::pair(&SocialServiceManager::ShowLeaderboardUI, "1,200")}) {
    // The unary star binds tighter than .*, so the handle is dereferenced first and the member is
    // called on the result.
    EXPECT_TRUE((*Social().*show)());
    Step();
    EXPECT_TRUE(GuiProbe::Shows(text));
    EXPECT_THAT(GuiProbe::TextFaults(), testing::IsEmpty());
    TapControl("Close");
    EXPECT_FALSE(GuiProbe::Shows(text));
  }
}

TEST_F(OnlineTest, ARewardedAdvertAnswersOnce) {
  AdsManager::Create();
  Step(2);
  ASSERT_TRUE(AdsManager::Inst()->Reward.IsRequest);
  EXPECT_TRUE(Succeeds(AdsHelper::ShowReward)) << "asked for while it loads";
  // Dismissed in the same call that asks for it, so the player has earned nothing and the one
  // answer is false.
  EXPECT_FALSE(Succeeds([](auto done) {
    AdsHelper::ShowReward(done);
    AdsManager::Inst()->Reward.AdInst->Dismiss();
  }));

  Services::SetFault(Service::Adverts, ServiceFault::Fail);
  // This call uses up the loaded advert without any notice; the next finds none loaded, and only
  // that one tells the player.
  EXPECT_FALSE(Succeeds(AdsHelper::ShowReward)) << "fails to show";
  EXPECT_FALSE(GuiProbe::Shows("no advert"));
  EXPECT_FALSE(Succeeds(AdsHelper::ShowReward)) << "none is loaded";
  EXPECT_TRUE(StepUntil([] { return GuiProbe::Shows("no advert"); }));
}

}  // namespace
