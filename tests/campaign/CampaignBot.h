#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "journeys/WindowJourney.h"
#include "ui/framework/UIWindow.h"

class DropItemBox;
class EnemyChar;
class UserMission;

// A player who knows the campaign's road and plays it from a new profile, as a person would: through the stick, the
// action button, the other buttons and the windows, and nothing else. Nothing is granted, nobody is moved by hand and
// nobody is kept alive. Each mission has its play (see Registrar); the bot plays one after the other, in the order the
// story hands them out, restarts the game on the way and keeps a record of each.
//
// Every call below either does what it says or throws std::runtime_error saying what failed, where and why. A play
// may throw too; if the squad fell, the bot takes the game's own way back and plays the mission again.
class CampaignBot : public WindowJourney {
 public:
  // The seed is DUSKWARD_CAMPAIGN_SEED's, or 1.
  CampaignBot();

  using Play = std::function<void(CampaignBot&)>;
  // Adds a mission's play, from a static in its own file:
  //   const CampaignBot::Registrar kReedmere("M0017", [](CampaignBot& bot) { ... });
  struct Registrar {
    Registrar(std::string missionID, Play play);
  };
  // Null when no play is registered for it.
  static const Play* PlayFor(const std::string& missionID);

  // What the record keeps of one mission.
  struct Record {
    std::string MissionID;
    double GameSeconds = 0;  // of game time, from when it was taken up to when it was done
    double NightSeconds = 0;
    double PlayedSeconds = 0;  // of the program's running, as a player sits at it: a night slept through is not in it
    int Falls = 0;             // squad members who went down
    int NightFalls = 0;        // of those, after dark
    int GameOvers = 0;         // the leader's
    int Tries = 0;
    bool Finished = false;
  };

  // ---- what a player sees ----
  static Shared<UserMission> Mission(const std::string& id);
  static bool Running(const std::string& id);
  static bool Done(const std::string& id);
  // The main chain's mission that is open now (not a world mission); empty when none is.
  static std::string CurrentMission();
  static std::string MapID();
  static bool InField();  // a map is entered, no loading, no event holding the controls
  static bool IsNight();
  static bool Fallen();         // the leader is down: the game is over until its window is answered
  static float LeaderHealth();  // 0..1
  using WindowJourney::LeaderPos;
  using WindowJourney::Owned;
  using WindowJourney::PosOf;
  using WindowJourney::TapBackpackCell;
  static Ref<NPC> FindNPC(const std::string& npcID);
  static Ref<Gate> GateTo(const std::string& mapID);
  // The nearest and the count leave out what the squad leaves alone (see LeftAlone).
  static Ref<EnemyChar> NearestEnemy(float within = 1e9f);
  static int EnemiesWithin(float radius);
  // As EnemiesWithin, less the Wilders' nests, which cannot follow a walk.
  static int ChasersWithin(float radius);
  // Whether the squad leaves that one be, as a player who knows the road does: the Hollows' radar mast once its
  // crew's mission is done. It fires nothing itself and calls its troops only at whoever comes near or hits it, so
  // the late road walks round it rather than into its waves.
  static bool LeftAlone(const EnemyChar& e);

  // ---- time and touches ----
  using EngineTest::Drag;
  using EngineTest::Press;
  using EngineTest::Release;
  using EngineTest::Screenshot;
  using EngineTest::Step;
  using EngineTest::Tap;
  using EngineTest::TapKey;
  using EngineTest::Wait;
  // StepUntil that also keeps the record; throws `failure` (with where the squad stands) when the time runs out. The
  // time is the bot's own clock, so a condition that itself plays on (a fight, a walk) uses up the time it takes.
  void Until(const std::function<bool()>& condition, double seconds, std::string_view failure);
  // Steps, keeping the record, for that long.
  void Idle(double seconds);
  // A touch on the control, by shown text or name; throws when a player could not touch it.
  void TapOn(std::string_view what);
  // A touch on the first shown text that starts so.
  void TapTextStartingWith(std::string_view start);
  bool Shows(std::string_view text) const;
  // Seconds played since the bot started: the game's time, or the frames stepped while a window holds it still.
  double Elapsed() const { return elapsed; }
  // Where the leader stands, for a message.
  static std::string Where();

  // ---- walking ----
  // Along the map's path grid, corner to corner on the stick, around walls, until the leader is within `near` of it,
  // or until `there` holds, when given.
  void WalkTo(Vec2 goal, float near = 0.5f, double seconds = 90, const std::function<bool()>& there = {});
  // The squad walks into the gate that leads there and waits for that map to be entered.
  void PassGate(const std::string& mapID, double seconds = 120);
  // To that map from wherever the squad is: out of interiors, across the world grid zone by zone, into interiors.
  void TravelTo(const std::string& mapID, double seconds = 900);
  // Out of the interior the squad is in, by its way out.
  void LeaveInterior();
  // Into the story's trigger area of that value on this map (a place a mission counts, a remark, a call).
  void WalkIntoTrigger(const std::string& value);
  // Up against the door of that id on this map until it opens.
  void OpenDoor(const std::string& doorID);
  // Up to a point just in front of it (below, by default), so that it can be used.
  void Approach(Vec2 at, Vec2 standOff = Vec2(0, -1.4f));

  // ---- using things ----
  // Walks up to the NPC (or the thing) and touches the action button once it is the one to be used.
  void UseNPC(const std::string& npcID);
  void Use(Ref<InteractionObj> thing);
  // Before a try: a squad that is badly hurt, or short of members who rest in the camp, goes back there first to
  // sleep and to take them in again. Once the bunks are there; a way back that fails leaves the squad as it is.
  void MakeReady();
  // Each downed member's mark stood on until the member is back up, while nothing hostile is near. The number treated.
  int TendTheFallen();
  // In the camp: those of the crew resting there, the most tried first, asked back into the squad while it has room.
  // A member who fell and was left behind at a gate, or everyone but the leader after a game over, waits there.
  int Regroup();
  // A survivor who can be spoken to, walked up to and talked through; false when none stands on this map.
  bool RescueSurvivor(double seconds = 60);
  // Touches the talk on, page by page, until it closes. False when no conversation came up.
  bool TalkThrough(double seconds = 90);
  // The radio's waiting call, answered and read to the end. False when none came in that long.
  bool AnswerTheRadio(double wait = 5);
  // Closes whatever the game put up that waits on a touch: a help page, a monologue's card, a reward.
  void DismissPopups();

  // ---- camp windows ----
  // The NPC used, and its window awaited.
  template <typename W>
  void OpenFrom(const std::string& npcID) {
    UseNPC(npcID);
    Until([] { return UIWindowManager::IsShow<W>(); }, 5, "its window did not open for " + npcID);
    Step(3);
  }
  // The shown window's own close button.
  void CloseWindows();
  // The bunks (NPC "2001") and the night slept through, until morning.
  void Sleep();

  // ---- fighting ----
  // The fire button held and the stick closing on the nearest enemy, until `done`. With the leader's health low it
  // backs away from them; with the magazine empty it reloads; a grenade for a crowd. Throws when time runs out.
  void FightUntil(const std::function<bool()>& done, double seconds = 240);
  // Until nothing hostile stands within that radius.
  void ClearAround(float radius = 12, double seconds = 240);
  // Every monster standing on this map, nearest first, walked up to and fought; nests too, if asked. The number
  // felled. It stops after that much game time, for at night more keep coming.
  int HuntMap(bool nests = false, double seconds = 600);
  // A squad member's active skill, by the card's slot (1 is the leader). False when it is not ready.
  bool UseSkill(int slot);
  // The first ready support call of the tactical bar. False when none is ready.
  bool CallSupport();

  // ---- loot ----
  // Every heap, box and drop within that radius, walked to and opened, its contents taken. The number opened.
  int LootAround(float radius = 15, double seconds = 120);
  // Every heap and pile of this map, nearest first, walked to along the path grid.
  int LootMap(double seconds = 600);
  // A gathering spot (a bush, a scrap pile) or a fishing spot within that radius, worked until it is spent.
  int GatherAround(float radius = 15, double seconds = 120);
  // At the fishing spot "6001" of this map: casts and reels in until that many are caught.
  void Fish(int catches = 1, double seconds = 120);

  // ---- the run ----
  // From the launch of the program, past the graphics choice and the title's touches, into the field.
  void StartGame();
  // Quits as a player would and starts again on the same save; then on past the title into the field.
  void RestartGame(double secondsAway = 5);
  // Steps until a mission of the main chain is open, which it gives; empty when none came in that long.
  std::string AwaitMission(double seconds = 20);
  // Plays the route from the open mission, as far as plays are registered. False when a play failed on every try.
  bool PlayRoute(int triesEach = 3);
  // A piece of the road that is no link of the story's chain (an operation), played from within a mission's play with
  // a record and tries of its own; a fall on the way is got over as on the road. Its record is listed before that of
  // the mission it was played in, which is open again afterwards. False when every try failed.
  bool PlayAside(const std::string& id, const Play& play, int tries = 2);
  // Beside the test program: the table of each seed, and a picture of each failed try.
  static std::filesystem::path OutputFolder();
  // The table of records, one line a mission, with the totals.
  std::string Table() const;
  const std::vector<Record>& Records() const { return records; }
  // Where the route ended: the mission without a play, or empty when it reached the ending.
  const std::string& RouteEnd() const { return routeEnd; }
  // Whether the last record was played to its end (true before any).
  bool Finished() const { return records.empty() || records.back().Finished; }
  // When set, the road is played up to this mission and no further: DUSKWARD_CAMPAIGN_UNTIL names it ("all", or
  // unset, plays to the ending).
  std::string StopBefore;
  // Whether a walk stops to fight what comes near.
  bool FightBack = true;
  // Whether a walk goes on past a nest by the way, stopping only for what comes after the squad.
  bool PassNests = false;
  // How far a fight goes after an enemy; beyond it the squad holds its ground and lets them come.
  float ChaseWithin = 1e9f;
  // Below this share of her health the leader backs away from what she fights, and lets the crew's guns go on.
  float BackOffBelow = 0.35f;
  // Of the variations: which heap first, when to sleep. Set from the test's seed.
  std::mt19937_64 Random{1};
  // The bounds on a try of a mission and on the whole road, in seconds of Elapsed(). A try that runs over fails with
  // where the squad stood and is played again; a road that runs over ends the run there.
  double TrySeconds = 60 * 60;
  double RunSeconds = 8 * 60 * 60;
  // Thrown from inside whatever the bot is doing when one of the bounds runs out. It is no runtime_error, so that
  // a play that gives up on a fight or a walk and goes on does not swallow it.
  struct OutOfTime : std::exception {
    explicit OutOfTime(std::string what, bool wholeRun) : message(std::move(what)), WholeRun(wholeRun) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
    bool WholeRun;
  };

 protected:
  // Each frame the bot steps through: counts falls and game overs into the open record.
  void Watch();
  // The game over window answered the game's own way, and on once the squad stands again in the camp; there it
  // sleeps first if it is night or the leader is badly hurt.
  void RecoverFromGameOver();
  Record* Open();
  // The fire button pressed under its finger, once the field gives it back (after a gate, a talk, a window).
  void HoldFire();
  // The mission to play next: one taken up on the way first, else the chain's next that is not done yet.
  std::string NextToPlay(const std::set<std::string>& played);
  // PlayRoute's missions, one after another; throws OutOfTime when the whole road's bound runs out.
  bool PlayMissions(int triesEach);

  std::vector<Record> records;
  std::string routeEnd;
  std::string chain = "M0000";  // the link of the story's chain that is next
  std::vector<bool> standing;   // by squad slot, last frame
  bool gameOverSeen = false;
  bool fighting = false;
  std::string lastMap;
  double lastTotal = 0;
  int lastFrame = 0;
  double elapsed = 0;
  double tryEnds = 0, runEnds = 0;  // of Elapsed(); 0 while no play runs
  std::string timedMission;
  std::string failure;  // the last try's, as printed
};
