/*
 * Checks small shared helpers: managers, texts, geometry, random picks, dates, atlas layout,
 * texture sizes and the pause. Cases that need scenes, textures or the clock run on the engine
 * fixture, the rest are plain tests. The random seed, the time zone and the time scale outlive a
 * single call, so a case sets what it relies on first, and the zone is put back.
 */
#include <cstdlib>
#include <ctime>

#include "engine/audio/SoundListener.h"
#include "foundation/DontDestroy.h"
#include "foundation/Extension.Skeleton.h"
#include "foundation/Extension.Text.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/GameCtrl.h"
#include "foundation/Singleton.h"
#include "foundation/Util.Drawing.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Text.h"
#include "foundation/Util.Time.h"
#include "presentation/sprites/Atlas.h"
#include "support/EngineTest.h"

namespace {

class Keeper : public DontDestroy<Keeper> {};
class Local : public Singleton<Local> {};

using Managers = EngineTest;

TEST_F(Managers, ADuplicateGivesWayAndOnlyTheProcessWideOneSurvivesTheScene) {
  const auto keeper = SceneNode::Create("Keeper")->Add<Keeper>();
  const auto local = SceneNode::Create("Local")->Add<Local>();
  // A Singleton is known as soon as it is added, a DontDestroy only once Inst() has been asked for
  // it.
  EXPECT_TRUE(!Keeper::IsValid() && Local::IsValid());
  EXPECT_TRUE(Keeper::Inst() == keeper);
  const auto twin = SceneNode::Create("Twin")->Add<Local>();
  Step();
  EXPECT_TRUE(!twin && Local::Inst() == local);

  Scene::Load("Sample");
  Step();
  EXPECT_TRUE(Keeper::IsValid() && !Local::IsValid());
  EXPECT_THROW(Local::Inst(), std::runtime_error);  // It has no template.
  Keeper::PerfactClear();
  EXPECT_FALSE(Keeper::IsValid());
}

// Halves go to even, so 0.125 is "0.12", and a rounded zero loses its minus sign. A list drops a
// leading empty text but keeps one in the middle. In the minutes form 3700.9 seconds are 61:40, as
// minutes run past the hour. GetTimeText shows two units here: hours and minutes for 3725, seconds
// and hundredths for 5.25.
TEST(Helpers, TextsOfValuesAndTimes) {
  const std::pair<std::string, std::string> cases[] = {
      {Extension::ToData(Vec3(1.234f, 5, 9), 2, false), "(1.23, 5)"},
      {Extension::ToData(0.125f, 2), "0.12"},
      {Extension::ToData(-0.001f, 2), "0"},
      {Extension::ToData({"", "a", "", "b"}, '&'), "a&&b"},
      {Util::GetTimeText_MS(3700.9), "61:40"},
      {Util::GetTimeText_HMS(-3, true), "00:00"},
      {Util::GetTimeText_HMS(59, true), "00:00:59"},
      {Util::GetTimeText(5.25f, 2), "05:25"},
      {Util::GetTimeText(3725, 2), "01:02"},
      {Util::RemoveColorTag("[FF0000]red[-] text] ["), "red text] ["},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Helpers, AnOffsetTurnedLeftStaysUpright) {
  const auto near = [](Vec3 a, Vec3 b) { return Math::Distance(a, b) < 1e-5f; };
  // A half turn would give (-1, -2); the offset is mirrored instead, so y keeps its sign. z is
  // dropped.
  EXPECT_TRUE(near(Extension::Rotate(Vec3(1, 2, 3), Vec3(-1, 0, 0)), {-1, 2, 0}));
  EXPECT_TRUE(near(Extension::Rotate(Vec3(1, 0, 0), Vec3(0, 1, 0)), {0, 1, 0}));
  EXPECT_TRUE(near(Extension::Rotate(Vec3(1, 2, 0), Vec3()), {1, 2, 0}));
  // Clockwise is negative, and opposite directions give 180, not -180.
  EXPECT_NEAR(Util::GetAngle({0, 1, 0}, {1, 0, 0}), -90, 1e-3f);
  EXPECT_NEAR(Util::GetAngle({1, 0, 0}, {-1, 0, 0}), 180, 1e-3f);
}

TEST(Helpers, WeightedPicksFollowTheirWeights) {
  Rng::Seed(1);
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[Util::RandRate(std::vector{1, 0, 3})];
  // A weight of 1 in a total of 4 makes about 1000 of 4000 draws; the fixed seed keeps the count
  // the same from run to run.
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(Util::RandRate(std::vector<std::string>{}, std::vector<float>{}), "");
  EXPECT_EQ(Util::RandRange(3, 3), 3);
}

// The engine's test clock starts at 2025-06-15 15:06:40 UTC: still the 15th in London, already the 16th in Tokyo.
TEST_F(Managers, TodayInTicksIsTheLocalMidnight) {
  // Copied, because setenv may overwrite the text that getenv points to.
  const std::string before = std::getenv("TZ") ? std::getenv("TZ") : "";
  const auto zone = [](const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  };
  zone("UTC0");
  EXPECT_EQ(Util::CurTimeTicks(), 638'855'424'000'000'000);
  // POSIX zones count westward, so -9 is nine hours ahead of UTC. The result grows by
  // 864,000,000,000 ticks of 100 ns, which is one day.
  zone("JST-9");
  EXPECT_EQ(Util::CurTimeTicks(), 638'856'288'000'000'000);
  before.empty() ? unsetenv("TZ") : setenv("TZ", before.c_str(), 1);
  tzset();
}

TEST(Helpers, ListsOfTextsColoursAndCorners) {
  EXPECT_EQ(Util::ToStringByArray(std::vector<int>{3, -1}), (std::vector<std::string>{"3", "-1"}));
  EXPECT_EQ(Util::CreateColorArray(3, Color32(1, 2, 3, 4)).size(), 3u);
  EXPECT_EQ(Util::CreateColorArray(2, Color32(1, 2, 3, 4))[1].b, 3);
  EXPECT_TRUE(Util::CreateColorArray(-1, {}).empty());

  const Json dictionary = Json::Parse(R"({"b": 2, "a": null, "c": 7})");
  const auto entries = Util::CastDict(dictionary);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first, "b");
  const auto typed = Util::ConvertDic<int>(dictionary);
  EXPECT_EQ(typed.Keys(), (std::vector<std::string>{"b", "a", "c"}));
  // The null is a present entry with the value 0, so the fallback of -1 is not used.
  EXPECT_EQ(typed.Get("a", -1), 0);
  EXPECT_EQ(typed.Get("c"), 7);
  EXPECT_THROW(Util::ConvertDic<int>(Json::Parse(R"({"x": "seven"})")), std::exception);

  std::vector<Vec2> uvs(6, Vec2(9));
  // Only the first four corners are written. A turn of 90 shifts them by one place: the corner at
  // index 3 without a turn comes first.
  Extension::SetUVs(uvs, 0.1f, 0.2f, 0.3f, 0.4f, 90);
  EXPECT_EQ(uvs, (std::vector<Vec2>{{0.3f, 0.2f}, {0.3f, 0.4f}, {0.1f, 0.4f}, {0.1f, 0.2f}, Vec2(9), Vec2(9)}));
  Extension::SetUVs(uvs, 0.1f, 0.2f, 0.3f, 0.4f, 0);
  EXPECT_EQ(uvs[0], Vec2(0.3f, 0.4f));
  EXPECT_EQ(uvs[3], Vec2(0.3f, 0.2f));

  // The side is the smallest power of two whose square holds the count, so 5 needs 4 by 4. Past 64
  // it falls back to 1.
  const std::pair<int, int> sides[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {5, 4}, {16, 4}, {17, 8}, {64, 8}, {65, 1}};
  for (const auto& [count, side] : sides) EXPECT_EQ(MemAtlas::GetSize(count), side) << count;
}

TEST_F(Managers, TextureSizesInMegabytes) {
  const Texture big(768, 512), small(25, 10);  // 1,572,864 bytes and 1,000
  EXPECT_FLOAT_EQ(Extension::GetMB(big), 1.5f);
  // 1000 bytes are about 0.001 MB, which rounds to exactly 0.
  EXPECT_FLOAT_EQ(Extension::GetMB(small), 0);
  const std::vector<Shared<Texture>> both{MakeShared<Texture>(768, 512), MakeShared<Texture>(512, 512)};
  EXPECT_FLOAT_EQ(Extension::GetMB(both), 2.5f);
  EXPECT_FLOAT_EQ(Extension::GetMB(std::span<const Shared<Texture>>()), 0);
}

TEST_F(Managers, AResumeGoesBackToThePaceSetLast) {
  GameCtrl::SetTimeScale(0.5f);
  GameCtrl::SetPause(true);
  EXPECT_TRUE(GameCtrl::IsPause() && SoundListener::IsPaused() && Clock::Scale() == 0);
  GameCtrl::SetTimeScale(0.25f);  // at once, even while paused
  EXPECT_FALSE(GameCtrl::IsPause());
  // This pause must remember 0.25, not the 0.5 that the first pause interrupted.
  GameCtrl::SetPause(true);
  GameCtrl::SetPause(false);
  EXPECT_TRUE(!SoundListener::IsPaused() && Clock::Scale() == 0.25f);
  EXPECT_EQ(GameCtrl::PauseCtrl().CurTimeScale, 0.25f);
}

}  // namespace
