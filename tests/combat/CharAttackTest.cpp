/*
 * Drives a bare character through its attack cycle: queued steps, thinking, aiming, shot pacing,
 * spread and reloading. Tests spawn dummies, put work on PlayFireDatas through calls such as
 * PlayFire, PlayDelay or ReloadAI, then move time with Step or Pass and read the state left
 * behind. Clock::Now() stands still between steps, so times read straight after a call are exact
 * offsets from it.
 */
#include "Dummy.h"
#include "combat/PlayLine.h"
#include "combat/fire/Projectile.h"
#include "engine/render/LineView.h"

using CharAttack = DummyTest;

TEST_F(CharAttack, AStepLastsUntilItsLatestPart) {
  struct Case {
    std::vector<float> Events;
    float Curve, Reload, Length, AimWindow;
  };
  const auto c = Spawn();
  // The length is the latest of the clip time 1, the last event and the end of the curve: events
  // at 0.2 and 0.5 leave it at 1, an event at 1.5 stretches it. A reload time replaces all of
  // these, so 0.3 wins even over an event at 0.5.
  for (const Case& test : std::vector<Case>{
           {{0.2f, 0.5f}, 0, 0, 1, 0.5f}, {{1.5f}, 0, 0, 1.5f, 1}, {{}, 2, 0, 2, 1}, {{0.5f}, 0, 0.3f, 0.3f, 0}}) {
    const auto step = c->PlayFire(eAnimClipType::None, 1, eClipSpeed::Natural, nullptr, eAim::Follow, test.Events);
    if (test.Curve > 0) step->SetMove({{{0, 0}, {test.Curve, 0}}}, {});
    step->ReloadTime = test.Reload;
    step->Update();
    EXPECT_NEAR(step->EndTime - Clock::Now(), test.Length, 1e-5);
    EXPECT_NEAR(step->UpdateAimTime - Clock::Now(), test.AimWindow, 1e-5);
  }
}

TEST_F(CharAttack, ThinksWhenFreeSeldomWhenBusyAndNeverWhenStunnedOrPlaying) {
  const auto c = Spawn(), target = Spawn({3, 4});
  const auto thoughtsIn = [&](double seconds) {
    c->Thoughts = 0;
    Pass(seconds);
    return c->Thoughts;
  };
  c->StartBattle(target);
  // One thought per frame: half a second is 30 frames. The move delay of 1 below cuts this to two
  // thoughts in 2.5 seconds.
  EXPECT_EQ(thoughtsIn(0.5), 30);
  EXPECT_FLOAT_EQ(c->TargetLen, 5);
  c->MoveDelay = 1;
  EXPECT_EQ(thoughtsIn(2.5), 2);
  c->OnSturn(eSturnFlag::StatusEffect);
  EXPECT_EQ(thoughtsIn(2), 0);
  c->EndSturn();
  c->PlayDelay(1, eAim::Fixed);
  EXPECT_EQ(thoughtsIn(1), 0);
  EXPECT_GT(thoughtsIn(0.2), 0);

  // Five seconds keep the queue filled well past the next frame, so finding it empty below means
  // that losing the target cleared it.
  c->PlayDelay(5, eAim::Fixed);
  target->Remove();
  Spawn();  // The target's next life is no target.
  Step();
  EXPECT_EQ(c->CurState, BaseChar::eState::Idle);
  EXPECT_TRUE(c->PlayFireDatas.empty());
}

TEST_F(CharAttack, AStepMayReplaceTheQueueFromItsOwnCallback) {
  const auto c = Spawn();
  c->StartBattle(Spawn({3, 0}));
  const auto replace = [c] {
    c->PlayFireDatas.clear();
    c->PlayDelay(5, eAim::Fixed);
  };
  // A negative time makes the step already over when it starts. Its callback empties the queue
  // that is being worked through, and the five-second step put there must not be removed in place
  // of the old one.
  c->PlayDelay(-1, eAim::Fixed)->SetStart({c, replace});
  Step();
  ASSERT_EQ(c->PlayFireDatas.size(), 1u);
  EXPECT_EQ(c->PlayFireDatas.front()->AnimTime, 5);
}

TEST_F(CharAttack, AQueuedShotWarnsThenHits) {
  const auto c = Spawn(), target = Spawn({-3, 0}, eMonsterCamp::PC);
  c->Give("Gun");
  c->StartBattle(target);
  c->PlayFire(eAnimClipType::None, 1, eClipSpeed::Natural, c->MainFireData, eAim::Follow, {0.6f})
      ->SetLine(5, 0.5f, "Background");
  // The shot is due at 0.6, so at 0.4 the warning line is up and the target still unhurt. The line
  // runs 5 units to the left because the target stands there.
  Pass(0.4);
  const auto line = Scene::Find<PlayLine>();
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->Line->Points[1].x - line->Line->Points[0].x, -5, 0.1);
  EXPECT_TRUE(target->IsMaxHP());
  Pass(0.6);
  EXPECT_FALSE(line->IsActiveAndEnabled());
  EXPECT_EQ(target->HP, 50);
}

TEST_F(CharAttack, BurstsArePacedAndAnUnknownFireTypeIsNot) {
  const auto c = Spawn();
  c->Give("Gun");
  const auto delays = [&](const char* fireType) {
    c->FireType = fireType;
    c->UpdateFireType();
    std::vector<int> tenths;
    for (int shot = 0; shot < 4; ++shot) {
      // Forcing the attack skips the wait, which lets four shots go in one frame, each showing the
      // delay it sets.
      c->Atk(true);
      tenths.push_back(Math::RoundToInt(10 * (c->NextAtkTime - Clock::Now())));
    }
    return tenths;
  };
  // Three shots make a burst. The third adds twice the fire interval to its own: 0.2 + 2 x 0.2 =
  // 0.6, and the fourth opens a new burst.
  EXPECT_EQ(delays("Burst"), (std::vector{2, 2, 6, 2}));
  EXPECT_EQ(delays("Unknown"), (std::vector{2, 2, 2, 2}));
  EXPECT_FALSE(c->Atk(false));
}

TEST_F(CharAttack, AJamFiresNothing) {
  const auto c = Spawn(), target = Spawn({3, 0}, eMonsterCamp::PC);
  c->Give("Gun");
  c->Bonus = {{eOptionType::FireFailRate, 1}};
  Shoot(c, target);
  EXPECT_TRUE(target->IsMaxHP());
}

TEST_F(CharAttack, PelletsFanOutOverASpreadThatGrowsAndDecays) {
  const auto c = Spawn();
  c->Give("Fan");
  c->Bonus = {{eOptionType::Control, 1e6f}};  // no scatter on top of the fan
  c->AimPenaltyValue = 10;
  c->SetAtkDir({1, 0, 0});
  ASSERT_TRUE(c->FireBullet());

  std::multiset<int> angles;
  for (const auto& p : Scene::FindAll<Projectile>()) {
    angles.insert(Math::RoundToInt(Math::AngleDelta(0, Math::AngleOf(p->Dir))));
    EXPECT_FLOAT_EQ(p->AimPenalty, 2);
  }
  EXPECT_EQ(angles, (std::multiset{-8, -4, 0, 4, 8}));

  // 10 + 4 for the shot is capped at 12. It then falls by 6 a second, to 6 and to the floor of 2,
  // and moving adds 3.
  EXPECT_EQ(c->AimPenaltyValue, 12);
  Pass(1);
  EXPECT_NEAR(c->AimPenaltyValue, 6, 0.01);
  Pass(1);
  EXPECT_EQ(c->AimPenaltyValue, 2);
  c->IsMoving = true;
  c->MoveDir = {0, 1};
  Step();
  EXPECT_EQ(c->AimPenaltyValue, 5);
}

TEST_F(CharAttack, TheAimSwingsToANewTargetAndBackToStraightAhead) {
  const auto c = Spawn(), target = Spawn({-3, 3});
  c->SetTarget(target);
  // Unflipped means facing left: the body turns at once, while the aim needs time to swing.
  EXPECT_FALSE(c->IsFlip());
  EXPECT_FALSE(c->IsTargetOn());
  Pass(0.2);
  EXPECT_TRUE(c->IsTargetOn());
  EXPECT_NEAR(Math::AngleOf(c->GetAtkDir()), 135, 1);
  // Setting the same target again must not restart the swing.
  c->SetTarget(target);
  EXPECT_TRUE(c->IsTargetOn());

  c->SetTarget({});
  Pass(0.3);
  EXPECT_NEAR(c->GetAtkDir().x, -1, 1e-3);
}

TEST_F(CharAttack, ReloadTimesAndRefills) {
  struct Case {
    const char* Weapon;
    int Loaded;
    float Seconds;
    int Refilled;
  };
  // The gun gets a full magazine after 2 seconds, plus one if a round was still chambered: 31 or
  // 30. The bolt weapon pays 2 / 5 = 0.4 seconds a round, so going from 2 to 6 takes 4 x 0.4 =
  // 1.6.
  for (const Case& test : {Case{"Gun", 10, 2, 31}, {"Gun", 0, 2, 30}, {"Bolt", 2, 1.6f, 6}, {"Bolt", 0, 2, 5}}) {
    SCOPED_TRACE(Format("{0} with {1}", test.Weapon, test.Loaded));
    const auto c = Spawn();
    c->Give(test.Weapon);
    c->SetCurAmmo(test.Loaded);
    c->ReloadAI(false);
    EXPECT_EQ(c->IsReloadAI, test.Loaded == 0);
    // The unforced call starts a reload only when empty. Forcing it during that reload must not
    // queue a second step.
    c->ReloadAI(true);
    EXPECT_EQ(c->PlayFireDatas.size(), 1u);
    Pass(test.Seconds - 0.05);
    EXPECT_EQ(c->CurAmmo(), test.Loaded);
    Pass(0.1);
    EXPECT_EQ(c->CurAmmo(), test.Refilled);
    EXPECT_FALSE(c->IsReloadAI || c->Has_Coroutine("Reload"));
  }
}

TEST_F(CharAttack, ACancelledReloadRefillsNothing) {
  const auto c = Spawn();
  c->Give("Gun");
  c->SetCurAmmo(0);
  c->ReloadAI(false);
  c->ResetChar();
  // Longer than the two-second reload, so a refill that had survived the reset would show.
  Pass(2.5);
  EXPECT_EQ(c->CurAmmo(), 0);
}
