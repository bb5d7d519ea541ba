#include "foundation/DontDestroy.h"
#include "foundation/Extension.Text.h"
#include "foundation/Extension.Vectors.h"
#include "foundation/Singleton.h"
#include "foundation/Util.Geometry.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Text.h"
#include "foundation/Util.Time.h"
#include "support/EngineTest.h"

namespace {

class Keeper : public DontDestroy<Keeper> {};
class Local : public Singleton<Local> {};

using Managers = EngineTest;

TEST_F(Managers, ADuplicateGivesWayAndOnlyTheProcessWideOneSurvivesTheScene) {
  const auto keeper = SceneNode::Create("Keeper")->Add<Keeper>();
  const auto local = SceneNode::Create("Local")->Add<Local>();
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
  EXPECT_TRUE(near(Extension::Rotate(Vec3(1, 2, 3), Vec3(-1, 0, 0)), {-1, 2, 0}));
  EXPECT_TRUE(near(Extension::Rotate(Vec3(1, 0, 0), Vec3(0, 1, 0)), {0, 1, 0}));
  EXPECT_TRUE(near(Extension::Rotate(Vec3(1, 2, 0), Vec3()), {1, 2, 0}));
  EXPECT_NEAR(Util::GetAngle({0, 1, 0}, {1, 0, 0}), -90, 1e-3f);
  EXPECT_NEAR(Util::GetAngle({1, 0, 0}, {-1, 0, 0}), 180, 1e-3f);
}

TEST(Helpers, WeightedPicksFollowTheirWeights) {
  Rng::Seed(1);
  int counts[3] = {};
  for (int i = 0; i < 4000; ++i) ++counts[Util::RandRate(std::vector{1, 0, 3})];
  EXPECT_NEAR(counts[0], 1000, 100);
  EXPECT_EQ(counts[1], 0);
  EXPECT_EQ(Util::RandRate(std::vector<std::string>{}, std::vector<float>{}), "");
  EXPECT_EQ(Util::RandRange(3, 3), 3);
}

}  // namespace
