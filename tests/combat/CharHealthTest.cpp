/*
 * Checks what changes a character's health and status: hits, buffs, stuns, shields, heals, injury,
 * parking and reuse from the pool. CharFight sets a gunman against a victim, and most tests
 * prepare the victim, let Shoot aim, fire and land a round, then read HP, block points or colour.
 * Buffs follow the world clock, which Pass advances together with the engine's. Waits are chosen
 * to fall just before or just after a tick or an end.
 */
#include "Dummy.h"
#include "combat/InjuryObj.h"
#include "combat/Shield.h"
#include "combat/body/CharCommonData.h"
#include "combat/body/CharPathfinder.h"
#include "data/items/ItemInfo.h"
#include "engine/anim/SkeletonView.h"
#include "player/BuffData.h"
#include "world/GameTimeManager.h"

namespace {

// A gunman whose shots deal 50, and a hostile three units to his right who faces him.
class CharFight : public DummyTest {
 protected:
  void SetUp() override {
    DummyTest::SetUp();
    gunman = Spawn({}, eMonsterCamp::PC);
    gunman->Give("Gun");
    victim = Spawn({3, 0});
    victim->SetTarget(gunman);
  }

  // The points are set after the shield is equipped and may lie below its maximum of 100, which
  // leaves room to watch them recover.
  void GiveShield(float points) {
    victim->Give("Plate");
    victim->BlockPoint = points;
  }
  Rgba Shown() const { return victim->Anim->Color; }

  Ref<Dummy> gunman, victim;
};

}  // namespace

TEST_F(CharFight, DamageByKindAndDefence) {
  struct Case {
    eMonsterSubType Kind;
    float ShooterBonus, Defense;
    int Loss;
  };
  using enum eMonsterSubType;
  // Losses are floored: 50 x 0.75 = 37.5 gives 37. A vehicle takes the weapon's rate of 0.5, to
  // which the shooter's bonus is added, so 50 x (0.5 + 0.25) is 37 as well. The bonus means
  // nothing against other kinds.
  for (const Case& test : {Case{Human, 0, 0, 50},
                           {Human, 0, 0.25f, 37},
                           {Vehicle, 0, 0, 25},
                           {Vehicle, 0.25f, 0, 37},
                           {None, 0.25f, 0, 50}}) {
    victim->HP = 100;
    victim->CharCommonData->MonsterSubType = test.Kind;
    victim->Bonus = {{eOptionType::Defense, test.Defense}};
    gunman->Bonus = {{eOptionType::VehicleDmgRate, test.ShooterBonus}};
    Shoot(gunman, victim);
    EXPECT_EQ(100 - victim->HP, test.Loss) << "kind " << static_cast<int>(test.Kind);
  }
}

TEST_F(CharFight, ADeathIsCreditedOnceAndEndsStunAndHeal) {
  victim->AddBuff("Stun", "", 9, 0, 0, 0);
  // The debuff takes 30 off the maximum for one second. Its end gives them back, which must not
  // turn into HP for a dead victim; nor may the heal's ticks.
  victim->AddBuff("Tough", "", 1, -30, 0, 0);
  victim->PlayRecovery(10, 5, 1);
  EXPECT_TRUE(victim->OnDamage(gunman, {}, 500, eHitType::Head));
  EXPECT_FALSE(victim->OnDamage(gunman, {}, 500, eHitType::Head));
  EXPECT_EQ(gunman->Kills, 1);
  EXPECT_FALSE(victim->IsSturn());
  EXPECT_TRUE(victim->IsPlaying(victim->GetAnimClip(eAnimClipType::Die_01), victim->AnimTrackBase()));
  Pass(2);
  EXPECT_EQ(victim->HP, 0) << "neither the heal nor the end of the debuff raises the dead";
}

TEST_F(CharFight, ADebuffTicksEachSecondAndOnceMoreAtItsEnd) {
  gunman->Give("Torch");
  Shoot(gunman, victim);
  EXPECT_EQ(victim->HP, 50);
  const Rgba tint = Shown();
  EXPECT_EQ(tint, Rgba::FromHex(0xFF8000));
  // Colour layers multiply, so the flash darkens the burn's tint for a moment instead of replacing
  // it.
  victim->SetColor(Rgba::Green, BaseChar::kFlashLayer, 0.1f);
  EXPECT_EQ(Shown(), tint * Rgba::Green);
  Pass(3);
  // Each tick takes 10% of the 50 damage. The burn lasts 2.5 seconds and ticks at 1, 2 and at its
  // end: 50 - 3 x 5 = 35.
  EXPECT_EQ(victim->HP, 35);
  EXPECT_TRUE(victim->Buffs.empty());
  EXPECT_EQ(Shown(), Rgba::White);

  Shoot(gunman, victim);
  EXPECT_TRUE(victim->Buffs.empty()) << "a killing shot leaves no debuff";
}

TEST_F(CharFight, BuffsRenewByTypeOrElseByIdAndAreResisted) {
  const auto first = victim->AddBuff("Tough", "", 10, 20, 0, 0);
  EXPECT_EQ(victim->MaxHP, 120);
  // The same id without a type renews the buff in place, so 30 replaces 20 and the maximum is 130,
  // not 150.
  EXPECT_EQ(victim->AddBuff("Tough", "", 10, 30, 0, 0), first);
  EXPECT_EQ(victim->MaxHP, 130);
  EXPECT_NE(victim->AddBuff("Burn", "", 10, 0, 0, 0), first) << "no type is not a shared type";
  const auto meal = victim->AddBuff("Burn", "Meal", 10, 0, 0, 0);
  // A shared type goes before the id: this replaces the burn of type Meal and leaves the plain
  // Tough alone, hence 100 + 30 + 5.
  EXPECT_EQ(victim->AddBuff("Tough", "Meal", 10, 5, 0, 0), meal);
  EXPECT_EQ(victim->MaxHP, 135);

  victim->Bonus = {{eOptionType::StatusEffectResist, 0.25f}};
  // Resistance shortens the duration, 8 x (1 - 0.25) = 6. At full resistance no buff is made and
  // the result is null.
  EXPECT_EQ(victim->AddBuff("Tough", "Meal", 8, 0, 0, 0)->RemainTime, 6);
  victim->Bonus = {{eOptionType::StatusEffectResist, 1}};
  EXPECT_FALSE(victim->AddBuff("Stun", "", 8, 0, 0, 0));

  *GameTimeManager::time += 600;  // a night slept through
  // The buffs had 6 to 10 seconds left, so only the jump of the world clock can have ended them by
  // now.
  Pass(1.1);
  EXPECT_TRUE(victim->Buffs.empty());
  EXPECT_EQ(victim->MaxHP, 100);
}

TEST_F(CharFight, ARenewedStunEndsAtTheLaterTime) {
  // A shorter renewal does not cut the stun: 3 then 0.5 ends at 3, while 3 then 4 ends at 4.
  for (const auto& [renewal, end] : {std::pair{0.5f, 3.0}, {4.f, 4.0}}) {
    victim->AddBuff("Stun", "", 3, 0, 0, 0);
    victim->AddBuff("Stun", "", renewal, 0, 0, 0);
    Pass(end - 0.1);
    EXPECT_TRUE(victim->IsSturn());
    Pass(0.2);
    EXPECT_FALSE(victim->IsSturn());
  }
}

TEST_F(CharFight, AShieldTakesFrontalShotsUntilItBreaks) {
  GiveShield(80);
  // Cancels the shield's own recovery of 8 a second, so that the counts below depend on the shots
  // alone.
  victim->Bonus = {{eOptionType::BlockPointRecovery, -8}};
  victim->InitBlockPoint();
  Shoot(gunman, victim);
  // The shield's 20% reduction applies first: 50 x 0.8 = 40 points a shot, so the second one
  // brings 80 to zero.
  EXPECT_FLOAT_EQ(victim->BlockPoint, 40);
  Shoot(gunman, victim);
  EXPECT_EQ(victim->BlockPoint, 0);
  EXPECT_TRUE(victim->IsMaxHP());
  EXPECT_FALSE(victim->Shield || victim->GetItem(eItemType::Shield, 0));
  // The stun of about three seconds began when the shot landed, partway through Shoot.
  Pass(2.7);
  EXPECT_TRUE(victim->HasSturnFlag(eSturnFlag::BrokenShield));
  Pass(0.3);
  EXPECT_FALSE(victim->IsSturn());
  EXPECT_EQ(victim->AnimCategory, eAnimCategory::Gun_2H);
}

TEST_F(CharFight, AShieldIsNoHelpFromBehind) {
  GiveShield(100);
  // Aiming at someone further right turns the victim's back to the gunman.
  victim->SetTarget(Spawn({6, 0}));
  Shoot(gunman, victim);
  EXPECT_EQ(victim->BlockPoint, 100);
  EXPECT_EQ(victim->HP, 50);
}

TEST_F(CharFight, BlockPointsRecoverEachSecondEvenAfterALongPause) {
  GiveShield(80);
  Pass(1.1);
  EXPECT_EQ(victim->BlockPoint, 88);
  victim->SetEnableChar(false);
  Pass(5);
  victim->SetEnableChar(true);
  Pass(0.1);
  // One tick of 8 is paid on return, not one for each of the five seconds spent disabled.
  EXPECT_EQ(victim->BlockPoint, 96);
  Pass(1);
  EXPECT_TRUE(victim->IsMaxShield());
}

TEST_F(CharFight, SettingTheHP) {
  struct Case {
    int Max;
    bool Full;
    eInjuryType Injury;
    int HP;
  };
  using enum eInjuryType;
  // A higher maximum adds its gain to the HP, 50 + 20 = 70, while a lower one only caps it.
  // Filling up sets HP to the maximum, except for the dying, who keep their 50.
  for (const Case& test :
       {Case{120, false, None, 70}, {40, false, None, 40}, {90, true, None, 90}, {120, true, Dying, 50}}) {
    victim->HP = 50;
    victim->MaxHP = 100;
    victim->InjuryType = test.Injury;
    victim->SetHP(test.Max, test.Full, true);
    EXPECT_EQ(std::pair(victim->HP, victim->MaxHP), std::pair(test.HP, test.Max));
  }
  victim->MaxHP = 150;
  // Sets the HP to a share of the maximum rather than adding to it: 1% of 150 is 1.5, rounded to
  // 2.
  victim->RecoveryHP(0.01f);
  EXPECT_EQ(victim->HP, 2);
}

TEST_F(CharFight, AHealTicksUpToTheMaximumAndShutsOutAnother) {
  victim->HP = 65;
  victim->OnHeal(ITEM_INFO::Get("Dud"), 0);
  EXPECT_FALSE(victim->IsRecovery);
  victim->OnHeal(ITEM_INFO::Get("Kit"), 0);
  // Refused because the kit's heal is still running; accepting it would disturb the counts below.
  victim->PlayRecovery(1, 1, 0.1f);
  Pass(2.1);
  EXPECT_EQ(std::pair(victim->HP, victim->RemainRecovery), std::pair(85, 30));
  EXPECT_TRUE(victim->IsRecovery);
  Pass(3);
  EXPECT_EQ(victim->HP, 100);
  EXPECT_FALSE(victim->IsRecovery);
}

TEST_F(CharFight, TheInjuredCannotBeHitAndRiseBlinking) {
  victim->Give("Gun");
  victim->SetCurAmmo(0);
  victim->PlayInjury();
  EXPECT_TRUE(victim->Injury && victim->IsInjury());
  Shoot(gunman, victim);
  EXPECT_TRUE(victim->IsMaxHP());

  ASSERT_TRUE(victim->OnRevive(0.3f, 1, 0.1f));
  EXPECT_FALSE(victim->Injury || victim->IsInjury());
  EXPECT_TRUE(victim->IsReloadAI);
  EXPECT_EQ(victim->Alpha(), 0);
  // Shoot takes half a second, which lies within the one second of blinking, so the 30 HP given by
  // the revival stay.
  Shoot(gunman, victim);
  EXPECT_EQ(victim->HP, 30);
  Pass(1);
  EXPECT_EQ(victim->Alpha(), 1);
  Shoot(gunman, victim);
  EXPECT_FALSE(victim->IsLive());
}

TEST_F(CharFight, ParkingBringsEverythingToItsEnd) {
  victim->Give("Gun");
  victim->HP = 20;
  victim->PlayRecovery(10, 5, 1);
  victim->AddBuff("Tough", "", 9, 0, 0.5f, 0);
  victim->AddBuff("AS10002", "", 9, 0, 0, 0);
  Pass(0.2);
  EXPECT_GT(victim->GetNode().Position().x, 3.5f) << "it flees from the middle of the screen";
  victim->AddBuff("Stun", "", 9, 0, 0, 0);
  victim->ReloadAI(true);
  victim->SetInvincible(3);

  EXPECT_TRUE(victim->SetEnableChar(false));
  EXPECT_FALSE(victim->SetEnableChar(false));
  EXPECT_TRUE(victim->SetEnableChar(true));
  // The heal had not ticked yet, and its whole rest is paid out at once on parking: 20 + 5 x 10.
  EXPECT_EQ(victim->HP, 70);
  EXPECT_TRUE(victim->MoveAble());
  EXPECT_FALSE(victim->IsReloadAI || victim->IsRecovery || victim->Pathfinder->Locked);
  EXPECT_EQ(victim->GetDefense(), 0);
  EXPECT_EQ(Shown(), Rgba::White);
  victim->AddBuff("Stun", "", 1, 0, 0, 0);
  EXPECT_TRUE(victim->IsSturn());

  // A removal still pending is carried out when the character is parked, without waiting for its
  // five seconds.
  victim->DelayRemove(5);
  victim->SetEnableChar(false);
  EXPECT_TRUE(victim->Removed);
}

TEST_F(CharFight, ASecondLifeFromThePoolIsFresh) {
  GiveShield(50);
  victim->StartBattle(gunman);
  victim->PlayInjury();
  victim->PlayRecovery(10, 5, 1);
  // The long durations matter: whatever leaks into the next life would still be running when it is
  // checked.
  for (const char* buff : {"Burn", "Stun", "Tough"}) victim->AddBuff(buff, "", 60, 50, 0, 0);
  victim->AtkLoop(60, true);
  victim->ReloadAI(true);
  victim->SetAtkDelay(60);
  victim->SetInvincible(60);
  victim->SetSlowRate(0.5f);
  victim->Fade(1, 0, 1);
  victim->DelayRemove(60);
  const LifeRef<InjuryObj> marker = victim->Injury;
  victim->Remove();
  EXPECT_FALSE(marker);

  // The pool must hand back the same object, or the checks below would say nothing about
  // leftovers.
  ASSERT_EQ(Spawn({3, 0}), victim);
  EXPECT_TRUE(victim->CoroutineDic.empty() && victim->PlayFireDatas.empty() && victim->Buffs.empty());
  EXPECT_FALSE(victim->IsAtkLoop || victim->IsPlayRotateAim || victim->IsReloadAI || victim->IsDelayRemove);
  EXPECT_FALSE(victim->Target || victim->Shield || victim->IsInjury() || victim->IsSturn());
  // The row's plain value: neither the slow rate nor a weapon's weight remains.
  EXPECT_EQ(victim->GetMobility(), 4);
  EXPECT_TRUE(victim->ConfirmAtkDelay(false));
  Shoot(gunman, victim);
  EXPECT_EQ(victim->HP, 50);
  victim->PlayRecovery(10, 1, 0.1f);
  Pass(0.2);
  EXPECT_EQ(victim->HP, 60);
  EXPECT_EQ(Shown(), Rgba::White);
  victim->AddBuff("Stun", "", 1, 0, 0, 0);
  EXPECT_TRUE(victim->IsSturn());
}
