/*
 * Tests the stage that renders characters into textures for previews. Requests are queued on the
 * stage and served over the following frames, during which an otherwise inactive preview is
 * switched on. Tests therefore step frames, or use Picture to drain the queue, before they judge
 * the result. The stage is fetched after Begin has set up a team of two.
 */
#include "combat/previews/CharRTManager.h"
#include "combat/previews/RT_Team.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/render/RenderTexture.h"
#include "player/USER.h"
#include "support/Arena.h"

namespace {

class Previews : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    Begin({"10001", "10002"});
    Stage = CharRTManager::Inst();
  }
  static bool IsOn(Ref<ICharRT> rt) { return rt->GetSceneObject()->IsActiveSelf(); }
  // The preview's picture once every request has been served.
  Bitmap Picture(Ref<ICharRT> rt) {
    while (!Stage->StackUpdateDatas.empty()) GetEngine().Step(FrameTime, true);
    // Read only once the queue is empty; an earlier read could return the picture from before the
    // request.
    return rt->GetTexture()->Read();
  }

  Ref<CharRTManager> Stage;
};

TEST_F(Previews, RequestsAreServedInTurnAndLeaveAPreviewAsItWas) {
  const auto first = Stage->Create(USER::GetTeam(1), false), second = Stage->Create(USER::GetTeam(2), false);
  Step(4);
  Stage->UpdateRT("10001");
  Stage->UpdateRT("10002");
  // Each request holds its preview on for two frames, and the second waits for the first to
  // finish.
  EXPECT_TRUE(IsOn(first) && !IsOn(second));
  Step(2);
  EXPECT_TRUE(!IsOn(first) && IsOn(second));
  Step(2);
  EXPECT_FALSE(IsOn(second));

  Ref<ICharRT> found;
  // False does not mean that nothing was found: the reference leads to the second preview all the
  // same. For an unknown id it is cleared, so callers have to look at the reference.
  EXPECT_FALSE(Stage->GetRT("10002", true, found));
  Step(2);
  EXPECT_TRUE(found == second && IsOn(second));
  EXPECT_FALSE(Stage->GetRT("nobody", true, found));
  EXPECT_FALSE(found);
}

TEST_F(Previews, APictureShowsItsOwnCharacterAloneAndFollowsTheEquipment) {
  const auto rt = Stage->Create(USER::GetTeam(1), false);
  const auto covered = [&] {
    const Bitmap picture = Picture(rt);
    return std::count_if(picture.Pixels.begin(), picture.Pixels.end(), [](Color32 c) { return c.a > 0; });
  };
  const auto alone = covered();
  EXPECT_GT(alone, 50'000);
  Stage->CreateCustom(USER::GetTeam(2), {"15006", "26001", "21001"});
  Stage->UpdateAll();
  // Had the other character slipped into the picture, far more pixels would be covered. The 2%
  // leaves room for the pose, and the new equipment below must add over 4% to stand out from it.
  EXPECT_NEAR(covered(), alone, alone / 50.0);

  Equip(Leader(), "26001");
  Stage->UpdateRT("10001");
  EXPECT_GT(covered(), alone * 1.04);
}

TEST_F(Previews, ARemovedOnesRequestsDoNotReachItsNextLife) {
  Stage->UseCustom = true;
  const auto own = Stage->Create(USER::GetTeam(1), false);
  const auto custom = Stage->CreateCustom(USER::GetTeam(1), {"17001"});
  EXPECT_EQ(Stage->Get("10001"), custom);
  // No frame has passed since the custom preview was made, so its requests have had no chance to
  // be served.
  Stage->RemoveCustomTeam();
  EXPECT_EQ(Stage->Get("10001"), own);
  const auto moving = Stage->Create(USER::GetTeam(2), true);
  // The new preview has to be the reused object, otherwise the test proves nothing. A stale
  // request would switch it off again within the ten frames.
  ASSERT_EQ(moving, custom);
  Step(10);
  EXPECT_TRUE(IsOn(moving));
}

TEST_F(Previews, AnActiveOneNeverFiresAndMovesWhileTheGameIsPaused) {
  const auto rt = Stage->Create(USER::GetTeam(2), true).As<RT_Team>();
  CharManager::Inst()->DeleteTeamChar("10002", false);
  const int loaded = rt->CurAmmo();
  SpawnDummy({3, 0});
  HoldFire();
  Wait(1);
  EXPECT_EQ(rt->CurAmmo(), loaded);

  Clock::SetScale(0);
  const float length = rt->PlayOnce("common/ASkill_S_Pan");
  EXPECT_GT(length, 0);
  // The game clock stands still here, so the clip can only end if previews run on unscaled time.
  Wait(length + 0.2);
  EXPECT_FALSE(rt->IsPlaying("common/ASkill_S_Pan", 1));
  EXPECT_EQ(rt->PlayOnce("none"), 0);
}

TEST_F(Previews, OnlyFriendlyMonstersGetOneAndItGoesWithTheDialogue) {
  const auto own = Stage->Create(USER::GetTeam(1), false);
  // Picked by its behaviour rather than by a fixed id, so the test does not depend on one
  // particular row.
  const auto survivor = MONSTER_INFO::First(&MonsterInfo::MonterAI, "NPC_Survivor");
  Ref<ICharRT> rt;
  EXPECT_FALSE(Stage->GetRT("Shambler", false, rt));
  ASSERT_TRUE(Stage->GetRT(survivor->MonsterID, false, rt));
  EXPECT_GT(Picture(rt).At(512, 512).a, 0);
  Stage->RemoveNPC();
  EXPECT_EQ(Stage->List, std::vector{own});
}

}  // namespace
