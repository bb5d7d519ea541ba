/*
 * Takes the player's progress through its whole round trip: live data becomes JSON, the JSON is
 * enciphered and stored in the preferences, and a later load turns it back into live data. Each
 * case plants a stored text or changes the live data, loads again, and compares what came out,
 * mostly as one whole JSON text. How a session ends matters: Reload drops the live data without
 * saving, while a pause or a Restart saves first. The cloud cases add a second source, a
 * downloaded copy that waits until the next load and then takes the place of the local save.
 */
#include <cstdlib>

#include "data/chars/CharInfo.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserOption.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/online/CloudManager.h"
#include "player/online/SocialServiceManager.h"
#include "player/save/User.h"
#include "player/squad/UserChar.h"
#include "support/EngineTest.h"
#include "support/TableRows.h"

namespace {

// Every record of the format, with its keys in their order and hardly a value at its default.
constexpr const char* kLateGame = R"json({
"Initialized":true,"TotalPlayTime":86400.5,"TotalPlayCount":41,"ServerSavedTime":1749000000001,
"ServerLoadedTime":1749000000002,"AdviceReviewCount":1,"IsRevive":false,
"Option":{"Language":1,"Spec":3,"ChooseSpec":true,"IsFixJoystick":true,"IsDmgDisplay":false,"IsSleep":false,
  "ShowHelmet":false,"ShowSkin":false,"IsAuto":true,"SoundScale":0.25,"MusicScale":0.75,
  "ShowLackMaterial_Production":false,"ShowLackMaterial_Cooking":false,"InventorySorting":1,"StorageSorting":1,
  "WorldMapMoreInfoType":2},
"LastLoginDayTime":"어제 \"🌒\"","TotalLoginDayCount":9,"FireTypeID":"FT1001","FormationID":"Wedge",
"CharList":[{"CharID":"10001","Level":31,"Exp":12,"TeamSlot":1,"WeaponSlot":1,"HP":77,"BlockPoint":2.5,
  "WMList":[{"ID":"AR","Level":4,"Exp":9}],"SkillList":[{"ID":"Steady","Level":2}],
  "ActiveSkill":{"ID":"AS10001","EndTime":910.5,"BuffTime":905.25,"Tracer":3}}],
"BuffList":[{"ID":"AS10001","TypeID":"Food","RemainTime":30.5,"Value1":0.5,"Value2":1.5,"Value3":2.5,"DotDmg":4,
  "Owner":"Team","CharID":"10001","Time":880.5}],
"NPCList":[{"ID":"3001","Grade":2,"Val_Int_1":1}],
"Tutorial":{"Opening":true,"CheckList":[0,6]},
"Event":{"Datas":[{"Type":10,"DialogueID":"4001-22-01"}]},
"World":{"LastMapID":"Old","LastZoneID":"Depot","LastPos":{"x":1.5,"y":-2.25,"z":0.5},"Day":12,"EnableHunter":true,
  "ActivatedZone":["Depot"],
  "Mobs":[{"MapID":"Depot","Key":9007199254740993,"Index1":1,"Index2":2,"MobID":"M","HP":-999999,"Reward":true,
    "Pos":"(1.25, -3.5)","SpawnDay":3,"IsNight":true,"MobSpawnType":2}],
  "GatheringObjs":[{"MapID":"Depot","Key":5,"Items":[{"ID":"50001","Count":3,"Quality":1}],"Open":true,"Clear":true}],
  "Items":[{"MapID":"Depot","Key":6,"Item":{"ItemID":"10005","Count":1,"Quality":2,"Durability":17.5,"Magazine":8,
    "BulletID":"38002","TuningParts":["35001"]},"Pos":"(2, 3)","IsClear":true,"IsDrop":true,"IsLost":true}],
  "Doors":[{"MapID":"Depot","Key":7}],"Weathers":[{"ID":"Wet","Type":1}],
  "Pins":[{"MapID":"Depot","Pos":"(4, 5)","Index":2}],"SpawnedHunterZones":["Depot"]},
"Combat":{"CPList":[{"ID":"Volley","Value":2.75}]},
"Shop":{"Types":[{"ShopTypeID":"Caravan","EndTime":1750000600000,"TotalBuyCount":1,
    "ItemList":[{"ID":"A","Receipts":[{"Value":"","Token":"","Date":1749000000003}]}]}],
  "BuyedItems":[{"ID":"8S1001","Receipts":[{"Value":"T1","Token":"K1","Date":1749000000004}]}],
  "BuyedCashes":[{"ID":"8S1001","TransactionID":"T1"}],"LastShopTypeID":"Caravan","LastKey":1750000600000},
"StageList":[{"DifficultyID":"Hard","PlayCount":3}],"TrainingList":[{"TrainingID":"Aim","Lv":2}],
"Inventory":{"Items":[{"Key":0,"ID":"10005","Date":"1749000000005","IsStorage":false},
    {"Key":1,"ID":"35001","Date":"1749000000006","IsStorage":false},
    {"Key":2,"ID":"NoSuchItem","Date":"1749000000007","IsStorage":true}],
  "LastItemKey":3,"OwnerChars":[{"Key":0,"Value":"10001"}],"OwnerItems":[{"Key":1,"Value":0}],
  "Durabilitys":[{"Key":0,"Value":40.5}],"Weapons":[{"Key":0,"Slot":1,"Level":2,"Exp":3,"Ammo":4,"BulletID":"38002"}],
  "Counts":[{"Key":2,"Value":9}],"Qualitys":[{"Key":0,"Value":2}]},
"Story":{"Missions":[{"ID":"M0000","Date":1749000000008,"State":2}],"Radios":[{"ID":"R","State":1}],
  "ProductCondition":2},
"Goal":{"DataList":[{"ID":"Cull","Level":3}],
  "CountList":[{"Type":0,"Count":12.34},{"Type":1,"Count":0.5},{"Type":2,"Count":140.5}]},
"MissionCounter":{"DataList":[{"Type":13,"Value":"Wilder","Count":4.5,"WorldMissionID":"WM1"}]},
"WorldMissionList":[{"ID":"WM1","CompleteRewards":[0,2]}],"MonologueList":["RoadClear"],
"ScoreRecoder":{"Viewer":1,"Like":2,"Mission":3,"LiveTime":4.5,"ClearTime":5.5,"ClearStage":6,"Level":7,"Kill":8,
  "Gold":9},
"Fogs":[{"MapID":"Depot","Data":"AAEC","W":3,"H":2}],"RestoreDatas":["8S1002"],"AdsEndTime":1749000000009,
"RadarRemainTime":7.5,"CombatAI":2,"ProtectionAI":1,"GameTime":{"Type":1,"RemainTime":123.5,"TotalTime":900.125},
"HelpCheckList":["Map"]})json";

// Makes the stored form of a save from plain JSON. Key and IV come from the same settings that the
// loader uses, so a text made here fails to load only for what the test did to it.
std::string Encipher(std::string_view text) {
  return Cipher::EncryptText(text, Settings::Bytes("Security.Save.Key"), Settings::Bytes("Security.Save.IV"));
}

// Plain JSON of the data in memory. Tests compare it as a string, so a change in spacing, key
// order or number format counts as a difference.
std::string LiveText() { return User::Inst()->SaveJson(false, false); }

// As a return to the loading scene does.
void Reload() {
  // Clear has to come first, because Create on its own leaves a live instance as it is. Neither of
  // them saves, so whatever changed since the last save is lost here.
  User::Clear();
  User::Create();
}

// Stores the text just as it is given, enciphered or not, then loads it. The load must follow the
// Set, since the live instance has already read its own text.
void LoadStored(std::string stored) {
  Preferences::Set(User::PreferenceKey, std::move(stored));
  Reload();
}

class Save : public EngineTest {};

TEST_F(Save, ANewPlayerHasOneLeaderAndEveryoneHasTheirGear) {
  ASSERT_EQ(std::ssize(USER::Data()->CharList), CHAR_INFO::Total());
  for (const auto& character : USER::Data()->CharList) {
    // The comparison gives 1 for the starting character and 0 for the others, so one number serves
    // both checks below: level 1 in slot 1, or level 0 in no slot.
    const int first = character->CharID == GameType::StartCharID;
    EXPECT_EQ(character->Level, first);
    EXPECT_EQ(character->TeamSlot, first);
    const auto inventory = USER::Inventory();
    // Checked for locked characters as well: they own and wear the set of their table row from the
    // first day.
    EXPECT_EQ(inventory->GetItemIDs(inventory->GetParts(character->CharID)), character->Data()->ItemSet);
  }
  EXPECT_TRUE(USER::Data()->FormationData && USER::Data()->FireTypeData);
  EXPECT_EQ(USER::Data()->GameTime->RemainTime, 900);
  EXPECT_TRUE(Profile::Read(Preferences::FileName)) << "the first save is on disk at once";

  const std::string before = LiveText();
  // The whole text has to match, so neither the time spent away nor the load itself may alter a
  // single field.
  Restart(3600);
  EXPECT_EQ(LiveText(), before);
}

TEST_F(Save, ALateGameSurvivesKeyForKeyAndOpensWithOpenSsl) {
  // CharInfo is cut down to the one character in the saved list. With more rows the load would add
  // the characters that are missing, and the text could no longer come out equal.
  UseRows(R"(
    CharInfo: [{CharID: "10001"}]
    GoalInfo: [{GoalID: Cull, GoalType: Kill_Wilder, GoalMaxLv: 5}]
    FormationInfo: [{FormationID: Wedge}, {FormationID: Volley, FormationType: CP, CombatPointMax: 10}])");
  // Parsing and dumping removes the line breaks of the literal, so that both sides have the
  // writer's own spacing.
  const std::string expected = Json::Parse(kLateGame).Dump();
  LoadStored(Encipher(kLateGame));
  // A second load has to give what the first gave, so nothing done while loading may spoil the
  // text for the next time.
  Reload();
  // Some values are there because they are easily lost. The mob key 9007199254740993 is 2^53 + 1,
  // which a double would round to 9007199254740992. LastLoginDayTime has Korean, escaped quotes
  // and an emoji that takes a surrogate pair in UTF-16.
  EXPECT_EQ(LiveText(), expected);

  // Taken from the file on disk rather than from memory, so the check below covers what is really
  // written.
  const Json file = Json::Parse(Profile::Read(Preferences::FileName).value());
  ASSERT_TRUE(Profile::Write("stored", file["UserData"].AsText()));
  // Spells out the stored format for an independent tool: Base64 without line breaks (-a -A),
  // around AES-256-CBC with the standard padding, around UTF-16LE text with no byte order mark.
  // The key and IV settings are passed on as they stand, so they have to be hex digits.
  const std::string command =
      Format("openssl enc -d -aes-256-cbc -a -A -K {0} -iv {1} -in '{2}' | iconv -f UTF-16LE -t UTF-8 > '{3}'",
             Settings::Text("Security.Save.Key"), Settings::Text("Security.Save.IV"), Profile::PathOf("stored"),
             Profile::PathOf("plain"));
  // The shell returns the status of iconv, the last command in the pipe. Trouble in openssl shows
  // in the text compared next.
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Profile::Read("plain"), expected);
}

TEST_F(Save, AnUnreadableSaveIsKeptAndANewGameBegins) {
  // The new game's text has to be taken before the first damaged save is loaded, as it is the
  // yardstick for all of them.
  const std::string fresh = LiveText(), whole = Encipher(kLateGame), text = kLateGame;
  std::string flipped = whole;
  // Puts in another letter of the Base64 alphabet, so the text still decodes and the damage
  // reaches the cipher. Character 200 begins group 50, which is byte 150, in the tenth block of
  // 16. CBC then garbles that block and flips bits in the next.
  flipped[200] = flipped[200] == 'A' ? 'B' : 'A';
  // Goes down through the layers: cut short, altered, not Base64, JSON that breaks off, JSON that
  // is no object, and wrong types at growing depth. In the last three a good TotalPlayCount of 7
  // comes before the bad value, so a load that kept what it had read so far would differ from a
  // new game.
  const std::string damaged[] = {whole.substr(0, whole.size() / 2),
                                 flipped,
                                 "not Base64!",
                                 Encipher(text.substr(0, 900)),
                                 Encipher("null"),
                                 Encipher("[1]"),
                                 Encipher(R"({"TotalPlayCount":7,"CharList":"none"})"),
                                 Encipher(R"({"TotalPlayCount":7,"World":{"Mobs":[null]}})"),
                                 Encipher(R"({"TotalPlayCount":7,"World":{"Day":"three"}})")};
  for (size_t i = 0; i < std::size(damaged); ++i) {
    // Empties the log, so that the first warning read below belongs to this load.
    Log::TakeWarnings();
    LoadStored(damaged[i]);
    EXPECT_EQ(LiveText(), fresh) << i;
    const auto warnings = Log::TakeWarnings();
    ASSERT_FALSE(warnings.empty()) << i;
    // The kept files are numbered from 1 in the order of the failures: the text at index 0 goes to
    // unreadable-save-1.txt. No number is used twice, so a later failure does not overwrite an
    // earlier one.
    EXPECT_TRUE(Strings::Contains(warnings.front(), Format("unreadable-save-{0}.txt", i + 1))) << warnings.front();
  }
  // After the last failure the new game has become the stored save, so a restart finds it and not
  // the damaged text.
  Restart();
  EXPECT_EQ(LiveText(), fresh);
  for (size_t i = 0; i < std::size(damaged); ++i) {
    EXPECT_EQ(Profile::Read(Format("unreadable-save-{0}.txt", i + 1)), damaged[i]);
  }
}

TEST_F(Save, AnOlderSaveGainsDefaultsAndNewCharacters) {
  LoadStored(Encipher(R"({"Initialized":true,"Unknown":1,"Option":{"IsAuto":true},
                          "CharList":[{"CharID":"10001","Level":7,"TeamSlot":1}]})"));
  // The text names IsAuto but not IsSleep, so one value comes from the save and the other from the
  // default.
  EXPECT_TRUE(USER::Option()->IsAuto && USER::Option()->IsSleep);
  EXPECT_EQ(USER::GetLeader()->Level, 7);
  // HP is not in the text either, and must not come out as 0, which would load a dead leader.
  EXPECT_EQ(USER::GetLeader()->HP, 300);
  // This character is in the table but not in the saved list, so the load adds it, still locked
  // and with its gear.
  EXPECT_FALSE(USER::GetChar("10002")->IsUnlock());
  EXPECT_TRUE(USER::Inventory()->GetWeapon("10002", 0));
  EXPECT_FALSE(USER::Inventory()->GetWeapon("10001", 0)) << "those already saved get no second set";
}

TEST_F(Save, PlayTimeCountsEachSecondOnceAndOnlyLeavingSaves) {
  // An instance is already live here. A second Create must not start a second count, or the 2
  // seconds below would be added twice.
  User::Create();
  Wait(2);
  User::Inst()->WhenAppPaused(true);
  // Set after the pause has saved. Neither the resume nor Reload writes it, so the 5 is gone
  // afterwards.
  USER::Data()->TotalPlayCount = 5;
  User::Inst()->WhenAppPaused(false);
  Reload();
  EXPECT_EQ(USER::Data()->TotalPlayCount, 0);

  USER::Data()->TotalPlayCount = 6;
  Wait(3);
  Restart(500);
  EXPECT_EQ(USER::Data()->TotalPlayCount, 6);
  // The pause saved 2 seconds, and Restart added the 3 that followed the reload. The 500 spent
  // away are not play time.
  EXPECT_NEAR(USER::Data()->TotalPlayTime, 5, 0.1);
}

TEST_F(Save, PlayTimeOutlivesAReturnToTheLoadingScene) {
  const double start = Clock::PreciseRealNow();
  Wait(2);
  Reload();  // as a change of language does, with no pause before it
  Wait(3);
  User::Inst()->WhenAppPaused(true);
  // The first 2 seconds were in no save when Reload dropped the live data, yet they count: 2 + 3
  // on top of what the clock showed at the start.
  EXPECT_NEAR(USER::Data()->TotalPlayTime, start + 5, 0.1);
}

// Brings a test to the point where a downloaded copy waits for the next load. The steps depend on
// one another: the service is initialised, the player logs in, the text is uploaded, and only then
// is there something to fetch.
class CloudSave : public Save {
 protected:
  // Leaves `text` as the cloud copy that the player has confirmed.
  void Download(const std::string& text) {
    // Empty means no answer yet, which keeps a request still under way apart from one that
    // answered false.
    std::optional<bool> done;
    const Callback<bool> note{Unowned, [&done](bool ok) { done = ok; }};
    // The exchange empties `done` again, so the answer to one request cannot end the wait for the
    // next. The value is read only if the wait saw one.
    const auto succeeds = [&] { return StepUntil([&] { return done.has_value(); }) && *std::exchange(done, {}); };
    const Ref<CloudManager> cloud = CloudManager::Inst();
    cloud->Init(note);
    ASSERT_TRUE(succeeds());
    // Login is given no callback, so its success is seen by watching for a valid user.
    SocialServiceManager::Inst()->Login({});
    ASSERT_TRUE(StepUntil([&] { return cloud->IsValidUser(); }));
    cloud->SetAsync(text, note);
    ASSERT_TRUE(succeeds());
    cloud->GetAsync(note);
    ASSERT_TRUE(succeeds());
  }
};

TEST_F(CloudSave, ReplacesTheLocalOneWithItsPlayTime) {
  USER::Data()->World->Day = 9;
  USER::Data()->TotalPlayTime = 1000;
  const std::string copy = USER::ToJson();
  // Drops day 9 from the live data. If it turns up later, it can only have come from the cloud.
  Reload();
  ASSERT_EQ(USER::Data()->World->Day, 0) << "making the copy saves nothing";

  Download(copy);
  Reload();
  const int64_t loadedAt = Clock::UtcMs();
  // The load uses the copy up. If it stayed, the next load would put it over newer progress.
  EXPECT_FALSE(CloudManager::LoadedData());
  Wait(1);
  Restart();
  EXPECT_EQ(USER::Data()->World->Day, 9);
  // The copy's 1000 seconds and the one waited since. The play time replaced by the copy is not
  // added in.
  EXPECT_NEAR(USER::Data()->TotalPlayTime, 1001, 0.1);
  EXPECT_NEAR(USER::Data()->ServerLoadedTime, loadedAt, 2);
  EXPECT_GT(USER::Data()->ServerSavedTime, 0);
}

TEST_F(CloudSave, AnUnreadableOneLeavesTheLocalSave) {
  USER::Data()->World->Day = 4;
  // Gives the local save a day of its own, so that the fallback can be told from a new game.
  USER::SAVE();
  // World has to be an object, so this parses as JSON and fails when it is read as a save. The 7
  // must not slip into the local data.
  Download(R"({"TotalPlayCount":7,"World":3})");
  Reload();
  EXPECT_EQ(USER::Data()->World->Day, 4);
  EXPECT_EQ(USER::Data()->TotalPlayCount, 0);
  // The load time is stamped only when a copy is taken over, so a rejected one leaves it at 0.
  EXPECT_EQ(USER::Data()->ServerLoadedTime, 0);
}

}  // namespace
