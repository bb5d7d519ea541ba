/*
 * Plays the rules of squad, items, experience, grenades, upgrades, events and number texts on the
 * Arena fixture. Tests about the squad call Begin with character ids, act through GameUtil or
 * USER, and then look at the user data, the squad in the field or the screen. These are reached
 * through global accessors, so the steps of a test build on each other and cannot be reordered
 * freely. Where a message or a dropped box may come later than the call that causes it, the test
 * lets the game run with StepUntil or Wait before it looks.
 */
#include "combat/CharManager.h"
#include "combat/PlayData.h"
#include "combat/TeamChar.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "engine/gui/GuiLabel.h"
#include "foundation/GameType.h"
#include "packer/Pack.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Squad.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "player/map/DropItemBoxData.h"
#include "player/squad/UserChar.h"
#include "player/story/UserEvent.h"
#include "support/Arena.h"
#include "support/GuiProbe.h"
#include "support/TableRows.h"
#include "world/DropItemBox.h"

namespace {

using GameRulesTest = Arena;

TEST_F(GameRulesTest, ARecruitIsUnlockedAndTakesTheLowestFreeSlot) {
  Begin({"10001", "10002", "10003"});
  GameUtil::SendBaseCamp(CharManager::Inst()->GetTeamChar("10002"));
  // With 10002 sent home, 10003 stands in slot 2, so the first free slot is 3. Slots count from 1,
  // and 0 means that the character is not in the squad.
  EXPECT_EQ(USER::GetTeamSlot("10003"), 2);

  // Level 0 marks a character that is not unlocked yet; joining must raise it to 1 or more.
  ASSERT_EQ(USER::GetChar("10004")->Level, 0);
  // The repeated 10004 must neither take a second slot nor leave its own: it keeps slot 3, 10002
  // gets slot 4, and 10005 finds the squad full.
  for (const char* id : {"10004", "10004", "10002", "10005"}) GameUtil::OnFunction(eFunction::ChangeMember, id);
  EXPECT_GE(USER::GetChar("10004")->Level, 1);
  EXPECT_EQ(CharManager::Inst()->GetTeamChar(3)->UserCharData, USER::GetChar("10004"));
  EXPECT_EQ(USER::GetTeamSlot("10002"), 4);
  EXPECT_EQ(USER::GetTeamSlot("10005"), 0);
}

TEST_F(GameRulesTest, ARecoveryItemIsSpentOnlyWhenItIsUsed) {
  Begin({"10001", "10002"});
  const auto carried = [] { return USER::Inventory()->GetTotalCount("62001", 0); };
  // Uses up whatever the pack already holds of this item, so that the two added next are the only
  // ones and the count at the end is exact.
  USER::UseStack("62001", carried(), 0, eStorageType::Inventory);
  GameUtil::AddItem("62001", 2, 0);
  Hurt(Leader(), 100);
  const int hp = Leader()->HP;

  EXPECT_TRUE(GameUtil::UseCharItem(Leader(), "62001", 0, false));
  // The first use is still at work, so this one is refused with a message, and so is the one for
  // the whole team below. Neither may cost an item, which leaves one of the two.
  EXPECT_FALSE(GameUtil::UseCharItem(Leader(), "62001", 0, false));
  EXPECT_TRUE(StepUntil([] { return GuiProbe::Shows("still taking effect"); }));
  EXPECT_FALSE(GameUtil::UseCharItem(CharManager::Inst()->Teams, "62001", 0, false));
  EXPECT_EQ(carried(), 1);
  EXPECT_TRUE(StepUntil([&] { return Leader()->HP > hp; }));
}

TEST_F(GameRulesTest, MasteryGoesToTheWeaponInHand) {
  Begin({"10001"});
  // A gain of nothing must leave the level at 0. No weapon is passed in either call; the mastery
  // that grows has to be that of the leader's main weapon.
  GameUtil::AddMasteryExp(0);
  const std::string mastery = Leader()->MainWeaponData()->MasteryID;
  EXPECT_EQ(USER::GetLeader()->GetWMLevel(mastery), 0);
  GameUtil::AddMasteryExp(100'000);
  EXPECT_GT(USER::GetLeader()->GetWMLevel(mastery), 0);
}

TEST_F(GameRulesTest, CharactersOutsideTheSquadEarnASmallerShare) {
  // Unlocking alone does not put 10002 into the squad. Over the two gains below the leader
  // therefore gets the full 11 and the reserve 8.
  const Shared<UserChar> reserve = GameUtil::UnlockChar("10002");
  GameUtil::AddExp(1);
  GameUtil::AddExp(10);
  EXPECT_EQ(USER::GetLeader()->Exp, 11);
  EXPECT_EQ(reserve->Exp, 8);
}

// A member whose skill raised the grenade maximum leaves: the pack keeps no more than the new maximum. What is over it
// goes to the storage while that has room, and else is put down by the leader; nothing goes unsaid or is lost.
TEST_F(GameRulesTest, GrenadesOverALowerMaximumGoToTheStorageOrTheGround) {
  Begin({"10001", "10002"});
  const auto squad = PlayData::SquadInst();
  const auto stored = [] { return USER::Inventory()->GetTotalBullet(GameType::GrenadeID, true); };
  const int base = squad->GrenadeMax;
  const Shared<UserNPC> storage = USER::GetNPC(GameType::Storage_NPCID, true);
  // Brings the squad to a full pack at the raised maximum, taking 10002 back in if an earlier step
  // sent it home. The stats are updated after the skill is set, and the grenades are added last,
  // because GrenadeRemain must already count the three extra places. A failed ASSERT leaves only
  // this lambda, not the test.
  const auto carryAll = [&] {
    USER::GetChar("10002")->SetSkillLevel("Bandolier", 3);
    if (USER::GetTeamSlot("10002") == 0) GameUtil::OnFunction(eFunction::ChangeMember, "10002");
    CharManager::Inst()->GetTeamChar("10002")->UpdateStat(false, true);
    ASSERT_EQ(squad->GrenadeMax, base + 3);
    USER::AddItem(GameType::GrenadeID, squad->GrenadeRemain(), 0);
    ASSERT_EQ(squad->GrenadeCur(), base + 3);
  };

  // A storage without a slot, and without grenades in it.
  storage->Grade = 0;
  carryAll();
  // The skill leaves with 10002, so the maximum falls by 3 and exactly 3 grenades are over.
  GameUtil::SendBaseCamp(CharManager::Inst()->GetTeamChar("10002"));
  EXPECT_EQ(squad->GrenadeCur(), base);
  EXPECT_EQ(stored(), 0);
  Wait(2);
  const auto boxes = Scene::FindAll<DropItemBox>();
  // All three lie in one box, not in a box each.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Item()->ItemID, GameType::GrenadeID);
  EXPECT_EQ(boxes[0]->Item()->Count, 3);
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_GRENADES_PUT_DOWN", 3)));

  storage->Grade = 1;
  // The same steps as before, but now the storage has a slot: the 3 must go there and no longer to
  // the ground.
  carryAll();
  GameUtil::SendBaseCamp(CharManager::Inst()->GetTeamChar("10002"));
  EXPECT_EQ(squad->GrenadeCur(), base);
  EXPECT_EQ(stored(), 3);
  EXPECT_TRUE(StepUntil([] { return GuiProbe::Shows(STRING::GetFormat("TXT_GRENADES_TO_STORAGE", 3)); }));
  // A maximum that rises takes nothing back.
  GameUtil::OnFunction(eFunction::ChangeMember, "10002");
  EXPECT_EQ(stored(), 3);
}

// Talks, operations and the store hand their rewards over without asking for room: grenades beyond what the squad can
// carry are still given, to the storage while it has room and else to the ground, and the pack stays at the maximum.
TEST_F(GameRulesTest, RewardGrenadesOverTheMaximumGoToTheStorageOrTheGround) {
  Begin({"10001"});
  const auto squad = PlayData::SquadInst();
  const auto stored = [] { return USER::Inventory()->GetTotalBullet(GameType::GrenadeID, true); };
  const Shared<UserNPC> storage = USER::GetNPC(GameType::Storage_NPCID, true);

  storage->Grade = 0;
  // GrenadeRemain fills the pack exactly, so 4 are over however many the squad started with.
  GameUtil::AddItem(GameType::GrenadeID, squad->GrenadeRemain() + 4, 0);
  EXPECT_EQ(squad->GrenadeCur(), squad->GrenadeMax);
  EXPECT_EQ(stored(), 0);
  Wait(2);
  const auto boxes = Scene::FindAll<DropItemBox>();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->Item()->Count, 4);
  EXPECT_TRUE(GuiProbe::Shows(STRING::GetFormat("TXT_GRENADES_PUT_DOWN", 4)));

  storage->Grade = 1;
  // The pack is still full from the step before, so both grenades go to the storage.
  GameUtil::AddItem(GameType::GrenadeID, 2, 0);
  EXPECT_EQ(squad->GrenadeCur(), squad->GrenadeMax);
  EXPECT_EQ(stored(), 2);
  EXPECT_TRUE(StepUntil([] { return GuiProbe::Shows(STRING::GetFormat("TXT_GRENADES_TO_STORAGE", 2)); }));
}

TEST_F(GameRulesTest, AnUpgradeIsPaidWholeOrNotAtAllAndIsSaved) {
  UseRows("NPCUpgradeInfo: [{NPCID: '2004', Grade: 1, Material1ID: [50001, 4], Material2ID: [50002, 2]}]");
  const Shared<UserNPC> workshop = USER::GetNPC("2004", true);
  workshop->Grade = 1;
  const auto upgrade = NPC_UPGRADE_INFO::Get("2004", 1);
  // The 5 pieces lie in the storage, not in the pack, and must still count as payment.
  USER::AddItem("50001", 5, 0).front()->SetIsStorage(true);
  // The second material is missing, so nothing may be taken. The total of 1 after the restart
  // proves it: 5 less one payment of 4. Had this refused call taken its 4 as well, the later
  // upgrade could not have been paid.
  EXPECT_FALSE(GameUtil::UpgradeNPC(workshop, upgrade));
  EXPECT_EQ(GameUtil::GetProductCondition(), eProductCondition::None);

  USER::AddItem("50002", 2, 0);
  EXPECT_TRUE(GameUtil::UpgradeNPC(workshop, upgrade));
  // What follows is read after a restart, so it holds only if the payment and the running upgrade
  // were saved.
  Restart();
  EXPECT_EQ(USER::Inventory()->GetTotalCount("50001", eStorageType::All), 1);
  EXPECT_EQ(GameUtil::GetProductCondition(), eProductCondition::Upgrade1);
}

TEST_F(GameRulesTest, AnEventThatIsNotDueStaysOpenAndOnePlayedIsSkipped) {
  int skipped = 0;
  const Callback<> done{Unowned, [&] { ++skipped; }};
  GameUtil::PlayEvent(eEventType::All_Member, done);
  EXPECT_FALSE(USER::Event()->IsDone(eEventType::All_Member));
  GameUtil::PlayEvent(eEventType::Kill_WD_Queen, done);
  EXPECT_EQ(skipped, 1);
  // This event has been played by now, so the callback must run inside the call: the count is
  // checked at once, with no step of the game between.
  GameUtil::PlayEvent(eEventType::Kill_WD_Queen, done);
  EXPECT_EQ(skipped, 2);
}

TEST_F(GameRulesTest, LargeNumbersAreShortenedByTheLengthOfTheirText) {
  // The unit is chosen before rounding: 999'999 is below a million, and 999.999 with one decimal
  // becomes 1000.0K, not 1.0M.
  const std::pair<int64_t, const char*> cases[] = {{999, "999"},     {1234, "1.2K"},      {999'999, "1000.0K"},
                                                   {-1500, "-1.5K"}, {2'500'000, "2.5M"}, {7'100'000'000, "7.1B"}};
  // The expected texts have a decimal point, so this loop needs the language the test starts with
  // and runs before the language is changed.
  for (const auto& [number, text] : cases) EXPECT_EQ(GameUtil::ConvertSymbolNumber(number), text);
  // A language's own decimal mark and percent sign; a point that ends an abbreviation stays.
  const std::tuple<eLanguage, const char*, const char*> marks[] = {
      {eLanguage::VNM, "1.5", "1,5"},
      {eLanguage::DEU, "Feuerrate 7.7/s", "Feuerrate 7,7/s"},
      {eLanguage::DEU, "St. 2 (0.5)", "St. 2 (0,5)"},
      {eLanguage::ENG, "Rate of fire 7.7/s", "Rate of fire 7.7/s"},
      {eLanguage::JPN, "1.5", "1.5"},
      {eLanguage::FRC, "Blocage +12.5%, 100 % (50%)", "Blocage +12,5\u00A0%, 100 % (50\u00A0%)"},
      {eLanguage::KOR, "+12.5%", "+12.5%"}};
  // In the French text the sign that already stands apart is left as it is, while one against its
  // digit gets a no-break space, which keeps the two on one line.
  for (const auto& [language, text, shown] : marks) {
    USER::Option()->Language = language;
    EXPECT_EQ(GameUtil::ConvertCulture(text), shown) << EnumName(language);
  }
  USER::Option()->Language = eLanguage::DEU;
  EXPECT_EQ(GameUtil::ConvertSymbolNumber(2'500'000), "2,5M");
}

// The layout check finds a number that code wrote with a point in a language that writes a comma, or with a percent
// sign against it in one that sets the sign apart.
TEST_F(GameRulesTest, TheLayoutCheckFindsNumberMarksThatTheLanguageDoesNotWrite) {
  const Json tree =
      Json::Object({{"GuiCanvas", Json::Object()},
                    {"children", ParseYaml("Label: {GuiRect: {Size: [600, 60]}, GuiLabel: {}}", "test")}});
  // One label serves all the cases, so a fault can come only from its text and the language set
  // for it.
  const Ref<GuiLabel> label = Templates::Build(tree, "Canvas")->Instantiate()->FindDescendant("Label")->Get<GuiLabel>();
  // A point alone is no fault: the version, the abbreviation and the dollar price pass in German.
  // The first French case has its percent sign right and fails for the point in 12.5.
  const std::tuple<eLanguage, const char*, bool> cases[] = {{eLanguage::DEU, "Feuerrate 7.7/s", true},
                                                            {eLanguage::DEU, "Feuerrate 7,7/s", false},
                                                            {eLanguage::DEU, "St. 2 · Version 1.2.3", false},
                                                            {eLanguage::DEU, "$1.99", false},
                                                            {eLanguage::ENG, "Rate of fire 7.7/s", false},
                                                            {eLanguage::FRC, "Blocage 12.5\u00A0%", true},
                                                            {eLanguage::FRC, "Durabilité 80%", true},
                                                            {eLanguage::FRC, "Durabilité 80\u00A0%", false},
                                                            {eLanguage::JPN, "耐久度 80%", false}};
  for (const auto& [language, text, faulty] : cases) {
    USER::Option()->Language = language;
    label->Text = text;
    // The game runs a step after the text is set, so that the probe looks at the label as it is
    // shown in the new language.
    Step();
    EXPECT_EQ(GuiProbe::TextFaults().size(), faulty ? 1u : 0u) << text;
  }
}

}  // namespace
