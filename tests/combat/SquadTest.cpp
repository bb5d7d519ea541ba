/*
 * Plays out squad combat in a simulated arena and checks what the characters, the markers and the
 * player's saved data show afterwards. A test calls Begin with character ids, sets up dummies,
 * injuries or walls, then lets game time run through Wait, Step or StepUntil before it looks at
 * the outcome. State is reached through shared managers such as CharManager, TargetManager and
 * USER, so Begin comes before anything that asks for a leader or a member. Members are addressed
 * by slots counted from 1, while Registry().Teams is a list counted from 0. Characters and Markers
 * are aliases of the same fixture, so their tests run on the same helpers.
 */
#include "combat/InjuryObj.h"
#include "combat/ObjectManager.h"
#include "combat/PlayData.h"
#include "combat/TargetManager.h"
#include "combat/body/PickCollider.h"
#include "combat/fire/FireData.h"
#include "combat/markers/TargetGround.h"
#include "combat/markers/TargetLockOn.h"
#include "combat/markers/TargetRange.h"
#include "data/items/ItemInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/texts/TextData.h"
#include "engine/render/Camera.h"
#include "foundation/GameType.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "support/Arena.h"
#include "support/GuiProbe.h"
#include "support/TableRows.h"
#include "world/FogManager.h"

namespace {

const std::vector<std::string> kFour{"10001", "10003", "10005", "10006"};
constexpr const char* kWedge = "1002";
constexpr const char* kFiringLine = "1004";  // Nobody moves in it.

class Squad : public Arena {
 protected:
  static CharManager& Registry() { return *CharManager::Inst(); }
  static int Count(const std::string& itemID) { return USER::Inventory()->GetTotalCount(itemID, 0); }
  // The comparison is strict, so a character at full health is not hurt, and one lying at 0 HP is.
  static bool IsHurt(Ref<BaseChar> c) { return c->HP < c->MaxHP; }
  // Measures the gap between where a member stands and the point it follows. In the wedge 0 means
  // it is in place; in a trail the gap grows with the slot.
  static float FromPlace(int slot) { return Math::Distance(PosOf(Member(slot)), Member(slot)->FollowPoint()); }
  // Lets the game run until the leader has picked this character, and gives up at a limit of 1.
  // Targeting takes steps to settle, so reading Target straight after a spawn would be too early.
  [[nodiscard]] bool Targets(Ref<BaseChar> c) {
    return StepUntil([&] { return Leader()->Target == c; }, 1);
  }
};

TEST_F(Squad, TheLeaderSlidesAlongAWallAndTheMembersComeRoundItIntoFormation) {
  Begin(kFour);
  SetFormation(kWedge);
  // The wall spans x from 2 to 3 and y from -3 to 3, so a leader walking straight to the right
  // meets its left face.
  const Rect2 wall{2, -3, 1, 6};
  AddWall(wall);

  Walk({1, 0}, 1.5);
  // His body stops about 0.2 short of the face at x = 2.
  EXPECT_NEAR(PosOf(Leader()).x, 1.8f, 0.15f);
  // Half of this diagonal push goes into the wall and is lost; the other half carries him up along
  // it and past its end at y = 3.
  Steer(Math::Normalize(Vec2(1, 1)));
  ASSERT_TRUE(StepUntil([&] {
    // The predicate doubles as a check at each step. Shrinking the wall by 0.05 lets a body touch
    // the edge without failing, but not stand inside.
    for (const Ref<TeamChar>& t : Registry().Teams) EXPECT_FALSE(wall.Grown(-0.05f).Contains(PosOf(t)));
    return PosOf(Leader()).x > 3.5f;
  }));
  ASSERT_TRUE(WalkTo({6, 0}));
  Wait(3);
  // Slot 1 is the leader, who has no place to keep, so the loop starts at 2.
  for (int slot : {2, 3, 4}) {
    EXPECT_LE(FromPlace(slot), 0.1f) << slot;
    EXPECT_FALSE(Member(slot)->IsMoving || Member(slot)->IsUpSpeed) << slot;
  }
  EXPECT_EQ(Vec2(USER::Data()->World->LastPos), PosOf(Leader()));

  // Cut off behind the wall, they find the way round by themselves.
  Leader()->SetPos({-2, 0, 0});
  ASSERT_TRUE(StepUntil([&] {
    for (const Ref<TeamChar>& t : Registry().Teams) EXPECT_FALSE(wall.Grown(-0.05f).Contains(PosOf(t)));
    // Taking the largest of the three gaps makes the wait last until the slowest member has
    // arrived.
    return std::max({FromPlace(2), FromPlace(3), FromPlace(4)}) <= 0.1f;
  }));
}

TEST_F(Squad, ATrailKeepsOneUnitASlotAndAFiringLineOnlyTurns) {
  Begin(kFour);
  Walk({1, 0}, 3);
  Wait(2);
  // No formation has been set yet, so the gap to the follow point is 1 for slot 2, 2 for slot 3
  // and 3 for slot 4, instead of 0 as in the wedge.
  for (int slot : {2, 3, 4}) EXPECT_NEAR(FromPlace(slot), slot - 1, 0.15f) << slot;

  SetFormation(kFiringLine);
  const Vec2 stood = PosOf(Leader()), memberStood = PosOf(Member(2));
  Walk({-1, 0}, 1);
  // Exact equality is meant here: the walk input may turn him but must not shift him at all.
  EXPECT_EQ(PosOf(Leader()), stood);
  EXPECT_EQ(PosOf(Member(2)), memberStood);
  EXPECT_FALSE(Leader()->IsFlip());

  const Vec3 up = Leader()->GetLookDir({0, 1, 0}), down = Leader()->GetLookDir({0.1f, -1, 0});
  // Looking straight up gives 120 degrees rather than 90, which keeps the aim on the left side he
  // now faces. The downward look leans slightly right and still comes out as the mirror image of
  // the upward one.
  EXPECT_NEAR(Math::AngleOf(up), 120, 0.01f);
  EXPECT_LT(Math::Distance(Vec2(down), Vec2(up.x, -up.y)), 0.001f);
}

TEST_F(Squad, AllFireAtTheLeadersNearestTargetAndReloadByThemselves) {
  Begin(kFour);
  SetFormation(kWedge);
  // The distances from the start are 4, 3 and 12, so the middle one is the leader's first choice
  // and the last lies beyond the squad's reach.
  const Ref<EnemyChar> far = SpawnDummy({-4, 0}), near = SpawnDummy({3, 0}), beyond = SpawnDummy({0, 12});
  ASSERT_TRUE(Targets(near));
  // Half a second passes with the target taken but fire not held, which shows that targeting alone
  // does no damage.
  Wait(0.5);
  EXPECT_FALSE(IsHurt(near));
  // The whole squad shares one mark. The assertion also guards the index 0 used next.
  ASSERT_EQ(TargetManager::Inst()->Datas.size(), 1u);
  EXPECT_EQ(PosOf(TargetManager::Inst()->Datas[0].Mark), PosOf(near));

  HoldFire();
  Wait(1);
  Screenshot("SquadFiring");
  for (const Ref<TeamChar>& t : Registry().Teams) {
    EXPECT_TRUE(t->Target == near);
    EXPECT_LT(t->CurAmmo(), t->MaxAmmo());
  }
  EXPECT_TRUE(IsHurt(near));
  EXPECT_FALSE(IsHurt(far));
  // Fire is still held at this point and nothing here orders a reload, so both waits rest on the
  // member's own behaviour.
  ASSERT_TRUE(StepUntil([] { return Member(2)->IsReloadAI; }));
  ASSERT_TRUE(StepUntil([] { return Member(2)->IsFullMag(); }));
  HoldFire(false);

  // With the nearest gone, the leader has to move on to the one 4 units away.
  CharManager::DeleteChar(near);
  ASSERT_TRUE(Targets(far));
  // One flag on the leader is enough to clear the targets of the whole squad and to take the
  // ground marker away.
  Leader()->IsFishing = true;
  Wait(1);
  for (const Ref<TeamChar>& t : Registry().Teams) EXPECT_FALSE(t->Target);
  EXPECT_FALSE(TargetManager::Inst()->IsTargeting);
  EXPECT_TRUE(Scene::FindAll<TargetGround>().empty());
  EXPECT_FALSE(IsHurt(beyond));
}

// What the player cannot see does not fight. A Wilder within the squad's range but past the screen's top edge, or
// under the fire buttons, is not taken as a target; a gunman out of view holds his fire at the squad. Once the view
// takes them in, both sides fight.
TEST_F(Squad, NothingFightsFromOutOfView) {
  Begin(kFour);
  SetFormation(kFiringLine);
  const Ref<EnemyChar> above = SpawnDummy({0, 4.2f}), underTheButtons = SpawnDummy({5, -2.4f});
  for (const Ref<EnemyChar>& unseen : {above, underTheButtons}) {
    // Being within range is asserted first, so that being out of view is the reason left for not
    // targeting them.
    ASSERT_TRUE(Registry().IsInTargetRange(unseen)) << "the squad's range reaches it";
    EXPECT_FALSE(CharManager::IsInView(unseen));
  }
  HoldFire();
  Wait(2);
  EXPECT_FALSE(Leader()->Target);
  EXPECT_FALSE(IsHurt(above));
  EXPECT_FALSE(IsHurt(underTheButtons));
  HoldFire(false);
  // Both dummies are removed before the second half, otherwise widening the view would offer them
  // as targets beside the gunman.
  CharManager::DeleteChar(above);
  CharManager::DeleteChar(underTheButtons);

  const Ref<EnemyChar> gunman = Spawn("Raider", {0, 5.5f});
  gunman->StartBattle(Leader());
  const int unhurt = Leader()->HP;
  Wait(6);
  EXPECT_EQ(Leader()->HP, unhurt) << "shot from out of view";
  // The larger view takes in the gunman at y = 5.5. Nobody is moved, so whatever changes next
  // comes from the view.
  View->OrthographicSize = 8;
  EXPECT_TRUE(StepUntil([&] { return Leader()->HP < unhurt; }, 10)) << "in view, he fires";
  EXPECT_TRUE(Targets(gunman));
}

// Nor do the shots of a gunman out of view at another hurt the squad they fly past, as APEX's at a Wilder beside it;
// once he is in view, they hit whoever stands in their way.
TEST_F(Squad, AShotFromOutOfViewAtAnotherHurtsNoneOfTheSquad) {
  Begin(kFour);
  SetFormation(kFiringLine);
  // The Wilder stands right beside the leader, so shots coming down at it from y = 5.5 pass close
  // to the squad.
  const Ref<EnemyChar> wilder = SpawnDummy({0.3f, 0.2f});
  const Ref<EnemyChar> gunman = Spawn("ApexRifleman6", {0, 5.5f});
  ASSERT_FALSE(CharManager::IsInView(gunman));
  gunman->StartBattle(wilder);
  // Health is summed over the squad because a stray shot may hit any of its members.
  const auto health = [] {
    int sum = 0;
    for (const Ref<TeamChar>& t : Registry().Teams) sum += t->HP;
    return sum;
  };
  const int unhurt = health();
  Wait(6);
  // Without this check the unchanged sum below would prove nothing, as the gunman might not have
  // fired at all.
  EXPECT_LT(wilder->HP, wilder->MaxHP) << "he fires at the Wilder";
  EXPECT_EQ(health(), unhurt) << "hit by a shot from out of view";
  View->OrthographicSize = 8;
  EXPECT_TRUE(StepUntil([&] { return health() < unhurt; }, 10)) << "in view, his shots hit the squad in their way";
}

TEST_F(Squad, AFallenMemberIsTreatedOnItsMarkerOrLeftBehindAtAGate) {
  Begin({"10001", "10002", "10003"});
  Walk({1, 0}, 2);
  Wait(1);
  const Ref<TeamChar> fallen = Member(3);
  Fell(fallen);
  Wait(2);
  ASSERT_TRUE(fallen->IsInjury() && fallen->Injury);
  // The fall is also written to the saved character, not just to the body on the field.
  EXPECT_EQ(fallen->UserCharData->HP, 0);
  // The leader is still away from the marker here; once he stands on it, the same call returns the
  // marker's node.
  EXPECT_FALSE(Leader()->FindEventArea());
  Screenshot("SquadInjured");

  ASSERT_TRUE(WalkTo(PosOf(fallen)));
  const Ref<InjuryObj> marker = fallen->Injury;
  ASSERT_TRUE(Leader()->FindEventArea() == marker->NodeRef());
  using enum eInjuryType;
  // The time to treat a member is looked up from the current injury type, so changing the type on
  // a marker already in place takes effect at once: 3, 5, 7, then 15.
  for (const auto& [injury, seconds] : {std::pair{Slightly, 3}, {Seriously, 5}, {Fatally, 7}, {Dying, 15}}) {
    fallen->SetInjuryType(injury);
    EXPECT_EQ(marker->ReviveTime(), seconds);
  }
  // Calls the end of the treatment directly instead of waiting out ReviveTime.
  marker->OnRevive();
  // Revival gives 30% of the maximum, rounded up: a maximum of 101 would give 31.
  EXPECT_EQ(fallen->HP, Math::CeilToInt(fallen->MaxHP * 0.3f));
  EXPECT_EQ(fallen->UserCharData->HP, fallen->HP);
  EXPECT_TRUE(fallen->IsInvincible());
  EXPECT_FALSE(fallen->IsInjury() || Leader()->FindEventArea());

  const Ref<TeamChar> second = Member(2);
  Fell(second);
  Wait(1);
  // The move is made while the second member lies fallen, which is what drops that member from the
  // team. Slot 0 then means not in the squad.
  Registry().MoveTeams({10, 5}, false);
  EXPECT_EQ(USER::GetTeamSlot("10002"), 0);
  // The card goes with a word of who stays behind, and how to ask them back.
  Wait(0.5);
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_MSG_LEFT_TO_RECOVER", second->GetName())));
  ASSERT_EQ(Registry().Teams.size(), 2u);
  EXPECT_EQ(PosOf(Leader()), Vec2(10, 5));
  // The member revived earlier travels along and lands within 1 unit of the leader.
  EXPECT_LT(Math::Distance(PosOf(fallen), Vec2(10, 5)), 1);
  EXPECT_TRUE(Scene::FindAll<InjuryObj>().empty());
}

// Two left behind at once are named together, and the word for them is the plural one.
TEST_F(Squad, MembersLeftBehindTogetherAreNamedInOneWord) {
  Begin(kFour);
  Walk({1, 0}, 2);
  const Ref<TeamChar> first = Member(2), second = Member(3);
  Fell(first);
  Fell(second);
  Wait(1);
  Registry().MoveTeams({10, 5}, false);
  Wait(0.5);
  EXPECT_TRUE(GuiProbe::Shows(Format("{0} and {1} stay by the campfire", first->GetName(), second->GetName())))
      << testing::PrintToString(GuiProbe::VisibleTexts());
  // The plural text holds "stay" but not "stays", so finding the latter would mean that the
  // singular wording was used.
  EXPECT_FALSE(GuiProbe::Shows("stays"));
}

TEST_F(Squad, ARejoiningMemberTakesItsSavedHpAndNothingFromTheLastLifeOfItsBody) {
  Begin(kFour);
  const Ref<TeamChar> body = Member(4);
  const int maxHP = body->MaxHP;
  const float pace = body->GetMobility();
  // A saved value above 0 is taken as it is, 0 brings the member back with half its health, and -1
  // stands for full health. The half is an integer division, so a maximum of 101 gives 50.
  for (const auto& [saved, expected] : {std::pair{123, 123}, {0, maxHP / 2}, {-1, maxHP}}) {
    // The body is left sped up and fishing on purpose. The same object comes back from
    // CreateTeamChar, so whatever is not reset there would carry over into its next use.
    body->SetUpSpeed(true);
    body->IsFishing = true;
    Registry().DeleteTeamChar("10006", true);
    // The saved HP has to be set between removal and creation, because creation reads it.
    USER::GetChar("10006")->HP = saved;
    ASSERT_TRUE(Registry().CreateTeamChar(4, true, true) == body);
    EXPECT_EQ(body->HP, expected);
    EXPECT_EQ(body->GetMobility(), pace);
    EXPECT_FALSE(body->IsFishing);
  }
  // Four characters fill slots 1 to 4, so slot 5 has nobody to create and the result is empty.
  EXPECT_FALSE(Registry().CreateTeamChar(5, true, true));
}

TEST_F(Squad, ANewLeaderTakesOverAllThatFollowedTheOldOne) {
  Begin(kFour);
  const Ref<FogManager> fog = SceneNode::Create("Fog")->Add<FogManager>();
  FogManager::Create();
  const Ref<EnemyChar> dummy = SpawnDummy({8, 0});
  const Ref<TeamChar> before = Leader(), next = Member(3);
  // Pulling the leader ahead sets the members walking, and the change of leader then catches the
  // next one in mid-stride. If he already stood still, the later check that he stops would say
  // nothing.
  before->SetPos({5, 0, 0});
  ASSERT_TRUE(Targets(dummy));
  ASSERT_TRUE(next->IsMoving);

  Registry().SetLeader(3);
  const Vec2 stood = PosOf(next);
  Wait(1);
  // The two trade slots: the member from slot 3 moves to index 0 of Teams, and the old leader to
  // index 2.
  EXPECT_TRUE(Leader() == next && Registry().Teams[0] == next && Registry().Teams[2] == before);
  EXPECT_EQ(USER::GetTeamSlot("10001"), 3);
  EXPECT_EQ(PosOf(next), stood);
  EXPECT_FALSE(next->IsUpSpeed);
  EXPECT_TRUE(before->FollowOwner == next);
  EXPECT_TRUE(fog->Owner == next->NodeRef());
  EXPECT_EQ(PosOf(Registry().Pick), stood);
  EXPECT_EQ(PosOf(TargetManager::Inst()->Range), stood);
  // Whether the dummy is within reach depends on where the new leader happened to stop, so the
  // number of marks is tied to his target: 1 with a target, 0 without.
  EXPECT_EQ(TargetManager::Inst()->Datas.size(), next->Target ? 1u : 0u);
}

TEST_F(Squad, TheTargetRangeIsTheLongestGunsAndGrowsWithNumbersUpToAMaximum) {
  Begin({"10001", "10003", "10004"});
  float longest = 0;
  for (const Ref<TeamChar>& t : Registry().Teams) longest = std::max(longest, t->GetRange());
  // Three members with a bonus of 100 add 200, one share for each member after the first. A
  // maximum 150 above the longest range cuts that to 150, and one 100 below it adds nothing but
  // does not shorten the range.
  for (const auto& [max, expected] : {std::pair{500, 200}, {150, 150}, {-100, 0}}) {
    UseRows(Format(
        "CommonInfo:\n- CommonID: SquadTargetingBonus\n  Value: 100\n- CommonID: SquadTargetingMax\n  Value: {0}",
        longest + max));
    // The radius is stored, so it has to be worked out again after the table rows change.
    Registry().UpdateTeamOption();
    // Gun ranges are a hundred times the world units used by SearchRadius, so a range of 600 is a
    // radius of 6.
    EXPECT_FLOAT_EQ(Registry().SearchRadius * 100, longest + expected);
  }
}

TEST_F(Squad, ATimedFormationCountsForItsDurationAndIgnoresASecond) {
  Begin(kFour);
  const float pace = Member(2)->GetMobility();
  Registry().PlayFormation(FORMATION_INFO::Get("2002"));
  Wait(7.5);
  // The first formation is still running at 7.5. If this call restarted it, a formation would
  // still be playing at the check 0.6 later.
  Registry().PlayFormation(FORMATION_INFO::Get("2001"));
  EXPECT_EQ(CharManager::GetFormationData(true)->FormationID, "2002");
  EXPECT_GT(Member(2)->GetMobility(), pace * 1.3f);
  Wait(0.6);
  EXPECT_FALSE(Registry().IsPlayFormation());
  EXPECT_EQ(Member(2)->GetMobility(), pace);
}

TEST_F(Squad, AGrenadeIsSpentOnceAndHurtsOnlyHostilesAndThrowersTakeTurns) {
  Begin({"10001", "10002", "10003"});
  const auto grenades = [] { return PlayData::SquadInst()->GrenadeCur(); };
  USER::AddItem(GameType::GrenadeID, 9, 0);
  const int had = grenades();
  EXPECT_EQ(PlayData::SquadInst()->GrenadeRemain(), 0);
  const Ref<EnemyChar> dummy = SpawnDummy({4.5f, 0});
  SetFormation(kFiringLine);
  // He stands half a unit from the dummy, inside the blast, to show that it spares the squad. The
  // firing line is set first, as it keeps him from walking back to a place beside the leader.
  Member(2)->SetPos({4.5f, -0.5f, 0});
  ASSERT_TRUE(Targets(dummy));

  Leader()->PlayAtkAnim(eAnimClipType::Throw);
  Leader()->FireGrenade();
  Step(3);
  // This comes three steps after the first throw, while that one is still under way, and must not
  // cost a second grenade.
  Leader()->FireGrenade();
  Wait(4);
  EXPECT_EQ(grenades(), had - 1);
  EXPECT_TRUE(IsHurt(dummy));
  for (const Ref<TeamChar>& t : Registry().Teams) EXPECT_FALSE(IsHurt(t));

  Member(2)->OnSturn(eSturnFlag::BrokenShield);
  // With slot 2 stunned the turn passes from 1 to 3 and wraps back to 1. When the others are
  // stunned too, there is no thrower.
  for (int slot : {1, 3, 1}) EXPECT_EQ(Registry().GetTeamCharByGrenade()->TeamSlot(), slot);
  for (int slot : {1, 3}) Member(slot)->OnSturn(eSturnFlag::BrokenShield);
  EXPECT_FALSE(Registry().GetTeamCharByGrenade());
}

TEST_F(Squad, AStunSkillCatchesThoseNearAndCoolsDownOnTheSavedClock) {
  Begin({"10006"});
  const Ref<EnemyChar> near = SpawnDummy({3, 0}), far = SpawnDummy({-6, 0});
  ASSERT_TRUE(Leader()->PlayActiveSkill());
  EXPECT_TRUE(near->IsSturn());
  EXPECT_FALSE(far->IsSturn() || Leader()->IsSturn());
  Wait(3.5);
  EXPECT_FALSE(near->IsSturn());

  EXPECT_FALSE(Leader()->PlayActiveSkill());
  // The cooldown is measured against the saved TotalTime, so moving that clock on is enough and no
  // waiting is needed.
  USER::Data()->GameTime->TotalTime += 45;
  EXPECT_TRUE(Leader()->PlayActiveSkill());
}

TEST_F(Squad, TheHealingSkillNeedsAMedkitForEveryone) {
  Begin({"10007", "10001", "10002"});
  Hurt(Member(2), 200);
  Fell(Member(3));
  Wait(2);
  // Tops the stock up to exactly two, whatever it held: one kit at the start means one is added.
  // For three members that is one short, so the skill is refused.
  USER::AddItem("62001", 2 - Count("62001"), 0);
  EXPECT_FALSE(Leader()->PlayActiveSkill());
  USER::AddItem("62001", 1, 0);
  ASSERT_TRUE(Leader()->PlayActiveSkill());
  Wait(5);
  EXPECT_EQ(Count("62001"), 0);
  EXPECT_FALSE(IsHurt(Member(2)));
  // The fallen member counts towards the kits needed, yet the skill does not raise him.
  EXPECT_EQ(Member(3)->HP, 0);
}

TEST_F(Squad, SkillsQuickenTheHurtAndChangeTracersWhileTheyLast) {
  Begin({"10001", "10005"});
  const float ratio = Leader()->GetFireRateRatio();
  ASSERT_TRUE(Leader()->PlayActiveSkill() && Member(2)->PlayActiveSkill());
  EXPECT_NEAR(Leader()->GetFireRateRatio() - ratio, 0.15f, 0.001f);
  // The bonus goes from 0.15 to 0.25 without the skill being played again, so it is worked out
  // from the current health and not fixed at the start.
  Leader()->RecoveryHP(0.5f);
  EXPECT_NEAR(Leader()->GetFireRateRatio() - ratio, 0.25f, 0.001f);
  EXPECT_EQ(Member(2)->GetTracerType(GameType::DefaultBulletID), eTracerType::TracerS1);

  USER::Data()->GameTime->TotalTime += 12;
  Step();
  EXPECT_EQ(Leader()->GetFireRateRatio(), ratio);
  EXPECT_NE(Member(2)->GetTracerType(GameType::DefaultBulletID), eTracerType::TracerS1);
}

TEST_F(Squad, SpecialRoundsRunOutAndTheGunGoesOnWithStandardOnes) {
  Begin();
  const Shared<ItemData> gun = Leader()->MainFireData->Item;
  USER::AddItem("38002", 3, 0);
  USER::Inventory()->SetBullet(gun->Key(), "38002");
  HoldFire();
  // At six short of a full magazine the gun has fired past its three special rounds, so it must
  // have switched to the standard ones without stopping.
  ASSERT_TRUE(StepUntil([] { return Leader()->CurAmmo() <= Leader()->MaxAmmo() - 6; }));
  EXPECT_EQ(USER::Inventory()->GetTotalBullet("38002", false), 0);
  EXPECT_EQ(gun->BulletID(), GameType::DefaultBulletID);
}

TEST_F(Squad, GearWearsEveryTenSecondsButNotTheWeaponThatIsPutAway) {
  Begin();
  const Shared<ItemData> gun = Leader()->MainFireData->Item, spare = Equip(Leader(), "17001", 1);
  const float whole = gun->Durability(), loss = gun->Data->DurabilityRate * 0.21f;
  // A weapon that does not wear would let the checks below pass without testing anything.
  ASSERT_GT(loss, 0);
  Wait(10.1);
  EXPECT_NEAR(gun->Durability(), whole - loss / 2, 0.001f);
  EXPECT_EQ(spare->DurabilityRate(), 1);
  EXPECT_TRUE(Registry().GetTeamNeedRepairItems().empty());

  // From 1.5 times the loss, one interval leaves half of it. The next would go below zero, so the
  // durability stops at 0, and the gun is then listed for repair.
  gun->SetDurability(loss * 1.5f);
  Wait(10.1);
  EXPECT_NEAR(gun->Durability(), loss / 2, 0.001f);
  Wait(10.1);
  EXPECT_EQ(gun->Durability(), 0);
  EXPECT_EQ(Registry().GetTeamNeedRepairItems().size(), 1u);
}

TEST_F(Squad, OnSlipperyGroundItSlidesToAStopAndItCanDropInByParachute) {
  Begin();
  Leader()->SetSlide(true);
  Walk({1, 0}, 1);
  // The position is taken as the walk ends, so the 0.9 measured later is the slide alone.
  const float letGoAt = PosOf(Leader()).x;
  Wait(3);
  EXPECT_NEAR(PosOf(Leader()).x - letGoAt, 0.9f, 0.05f);

  const Vec2 landing = PosOf(Leader());
  Leader()->StartRoutine(Leader()->_MoveFall());
  Wait(1.5);
  EXPECT_GT(PosOf(Leader()).y, landing.y + 2);
  // While he is still in the air, LeaderCenter returns the zero vector instead of his position.
  EXPECT_EQ(CharManager::LeaderCenter(), Vec3());
  Wait(1.6);
  EXPECT_LT(Math::Distance(PosOf(Leader()), landing), 0.001f);
  EXPECT_FALSE(Leader()->IsSpawning);
}

using Characters = Squad;

TEST_F(Characters, HandsOutIdsAndRemovesOnlyWhatItLists) {
  Begin({"10001", "10002"});
  EXPECT_FALSE(CharManager::CreateEnemy("Nobody", {}));
  EXPECT_EQ(Log::TakeWarnings().back(), "Not found AI script! ( Monster_Nobody )");
  const Ref<EnemyChar> slow = SpawnDummy({3, 0}), other = SpawnDummy({4, 0});
  EXPECT_EQ(slow->Id, 3);

  CharManager::DeleteChar(slow, 0.5f);
  // The second call must not cut the delay of the first short. The character has already left the
  // list, so ClearAllEnemys passes it by as well, and it goes when its 0.5 is up.
  CharManager::DeleteChar(slow);
  CharManager::ClearAllEnemys();
  EXPECT_TRUE(other->Removed && !slow->Removed);
  EXPECT_EQ(Registry().CharList.size(), 2u);
  Wait(0.6);
  EXPECT_TRUE(slow->Removed);

  Registry().SetAllUpdate(false);
  Leader()->SetPos({5, 0, 0});
  Wait(0.5);
  // With updates switched off the member does not follow the leader to x = 5.
  EXPECT_LT(PosOf(Member(2)).x, 0);

  CharManager::Clear();
  Step();
  EXPECT_FALSE(CharManager::LeaderInst() || CharManager::CreateChar<TeamChar>({}));
}

TEST_F(Characters, SearchesGoByCampDistanceAndWhoCanBeFound) {
  Begin({"10001", "10002"});
  const Ref<BaseChar> far = SpawnDummy({24, 0}), near = SpawnDummy({22, 0}),
                      raider = SpawnDummy({20, 3}, 100, "Raider");
  const Vec3 from = near->Center() - Vec3(2, 0, 0);
  // Reach is measured to the edge of the body: the centres are 4 apart, so the radius comes off. A
  // margin of 0.01 either way then decides whether this one is found.
  const float toFar = 4 - far->Radius();
  using Chars = CharManager::Chars;
  // The nearer one comes first although it was spawned later. The raider is within reach but is
  // left out for a Scavenger search.
  EXPECT_EQ(Registry().FindList(from, toFar + 0.01f, eMonsterCamp::Scavenger), (Chars{near, far}));
  EXPECT_EQ(Registry().FindList(from, toFar - 0.01f, eMonsterCamp::PC), (Chars{near, raider}));
  EXPECT_EQ(Registry().FindCamp(raider, eMonsterCamp::Wilder, 4).size(), 1u);
  // Switching IsUpdate off hides a character from searches, so the next nearest is returned.
  near->IsUpdate = false;
  EXPECT_TRUE(Registry().Find(from, 5, eMonsterCamp::Scavenger) == far);
  EXPECT_EQ(Registry().GetEnemyCount(Rect2::Between({-9, -1}, {24, 4})), 2);
  EXPECT_EQ(Registry().Find<TeamChar>({}, 30).size(), 2u);

  EXPECT_TRUE(Registry().FindTeam({-3, 0, 0}, 5) == Member(2));
  EXPECT_FALSE(Registry().FindTeam({-9, 0, 0}, 5));
  Fell(Member(2));
  // The fallen member is closer to this point but is passed over.
  EXPECT_TRUE(Registry().GetNearTeamChar({-3, 0, 0}) == Leader());

  Wait(0.4);
  EXPECT_FALSE(Registry().IsInCamera(far));
  far->SetPos({3, 0, 0});
  EXPECT_EQ(Registry().FindEnemy(false), Chars{far});
  // Being in the camera is a state refreshed at intervals, not worked out on call, so the moved
  // dummy shows up after a wait.
  EXPECT_TRUE(Registry().FindEnemy(true).empty());
  Wait(0.4);
  EXPECT_EQ(Registry().FindEnemy(true), Chars{far});

  near->IsUpdate = true;
  // The two now stand 3 units to either side of the origin, which makes the distances equal.
  near->SetPos({-3, 0, 0});
  Wait(0.4);
  const Chars both = Registry().FindEnemy(true);
  ASSERT_EQ(both.size(), 2u);
  EXPECT_TRUE(Registry().FindNearestEnemy({}, true) == both.front()) << "the first listed of equals";
  EXPECT_TRUE(Registry().FindNearestEnemy({-1, 0, 0}, true) == near);
  EXPECT_TRUE(Registry().FindNearestEnemy({1, 0, 0}, false) == far);
  near->IsUpdate = far->IsUpdate = false;
  EXPECT_FALSE(Registry().FindNearestEnemy({}, false));
}

using Markers = Squad;

TEST_F(Markers, ALockOnEndsWithItsTargetOrTheZoneAndTheRangeCircleOutlivesBoth) {
  Begin();
  TargetManager& markers = *TargetManager::Inst();
  const Ref<EnemyChar> first = SpawnDummy({3, 0}), second = SpawnDummy({-4, 0});
  markers.AddLockOn(first);
  markers.AddLockOn(second);
  Wait(0.5);
  Screenshot("SquadLockOn");
  const Ref<TargetMark> mark = markers.LockOnDatas[0].Mark;
  EXPECT_EQ(PosOf(mark), Vec2(first->Center()));

  CharManager::DeleteChar(first);
  Wait(0.2);
  // The mark outlasts its target for a moment and stays where the target was, then goes before the
  // next count.
  EXPECT_EQ(PosOf(mark).x, 3);
  Wait(0.6);
  EXPECT_EQ(Scene::FindAll<TargetLockOn>().size(), 1u);

  ObjectManager::ClearObj();
  Step();
  EXPECT_TRUE(markers.LockOnDatas.empty() && Scene::FindAll<TargetLockOn>().empty());
  EXPECT_TRUE(markers.Range->IsActiveAndEnabled() && Registry().Pick->IsActiveAndEnabled());
}

}  // namespace
