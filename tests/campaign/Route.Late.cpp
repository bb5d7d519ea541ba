#include "campaign/Route.Late.h"

#include <deque>
#include <map>

#include "combat/CharManager.h"
#include "data/monsters/MonsterInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiControl.h"
#include "engine/nav/NavGrid.h"
#include "monsters/Survivor.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "player/squad/UserChar.h"
#include "ui/UIWindowControl.h"
#include "ui/framework/UIWindowManager.h"
#include "windows/camp/UIWindowRepair.h"
#include "windows/squad/UIWindowFormationChange.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/widgets/UIItemChar.h"
#include "world/BgManager.h"
#include "world/Gate.h"
#include "world/InteractionObj.h"
#include "world/WorldMain.h"

namespace LateRoute {

namespace {

constexpr float kStretch = 9;                               // how far the squad walks before it looks round for a fight
constexpr float kCloseIn = 9;                               // what comes this near is fought off
constexpr float kFightOff = 13;                             // and the fight goes on until nothing stands this near
constexpr float kHeapReach = 4;                             // a heap is worked from this near its place on the map
constexpr double kSkillEvery = 4;                           // game seconds between looks at the skill buttons
constexpr float kDressBelow = 0.5f, kBackOffBelow = 0.45f;  // of the leader's health
constexpr double kFightOffFor = 60;                         // seconds
constexpr int kStickFinger = 1;                             // the bot's thumb on the stick
constexpr float kCrowd = 2.5f;      // monsters this near a hurt leader are a crowd to step out of
constexpr float kMastBerth = 8;     // a mast left alone is passed this far off, well beyond its notice
constexpr float kMastLeeway = 2;    // and its steps are aimed this much farther out, beyond a walk's slack
constexpr float kRoundStep = 0.7f;  // radians of the way round it walked at a time

// The scrap heaps and supply crates along the road east of the camp, each with the mission after which the squad
// can work it without walking into a fight it is not ready for.
struct Heap {
  const char* MapID;
  Vec2 At;
  const char* SafeAfter;
};
constexpr Heap kHeaps[] = {
    {kHollows, {-30, 2}, "M0000"},      {kHollows, {20, 4}, "M0000"},        {"Zone_X10Y15", {-12, 7}, "M0000"},
    {"Zone_X10Y14", {19, 3}, "M0016"},  {"Zone_X10Y14", {-13, 9}, "M0016"},  {"Zone_X11Y14", {-20, 3}, "M0000"},
    {"Zone_X11Y14", {26, 12}, "M0000"}, {kReedmere, {24, 2}, "M0019"},       {kReedmere, {24, 14.5f}, "M0019"},
    {kQuarry, {4, -8}, "M0026"},        {kQuarry, {36, -8}, "M0026"},        {kQuarry, {20, 13}, "M0026"},
    {kQuarry, {-34, 20}, "M0026"},      {kTollgate, {12, -4}, "M0029"},      {kTollgate, {36, 3.5f}, "M0029"},
    {kTollgate, {-15, 4}, "M0029"},     {kTollgate, {-40, 3.5f}, "M0029"},   {kSaltworks, {32, 8}, "M0032"},
    {kSaltworks, {24, 13}, "M0032"},    {kSaltworks, {-14, 11.5f}, "M0032"}, {kSaltworks, {-24, -12}, "M0032"},
};

// The fields the late road crosses and their neighbours, the quieter ones first.
const std::map<std::string, std::vector<std::string>> kNeighbours{
    {"Zone_X10Y15", {kCamp, kHollows, "Zone_X10Y14"}},
    {kCamp, {kHollows, "Zone_X10Y15", "Zone_X11Y14"}},
    {"Zone_X11Y14", {kCamp, "Zone_X10Y14", kTollgate}},
    {"Zone_X10Y14", {"Zone_X10Y15", "Zone_X11Y14"}},
    {kHollows, {kCamp, kReedmere, kQuarry, kTollgate, "Zone_X10Y15", kPumpworks}},
    {kReedmere, {kHollows, kDepot}},
    {kQuarry, {kHollows, kSaltworks}},
    {kTollgate, {kHollows, "Zone_X11Y14", kSaltworks}},
    {kSaltworks, {kQuarry, kTollgate, kPass}},
    {kPass, {kSaltworks, kStrip}},
    {kStrip, {kPass}},
    {kPumpworks, {kHollows}},
    {kDepot, {kReedmere}},
};
const std::map<std::string, std::string> kInteriors{
    {kTollhouse, kTollgate},    {"Quarry_Office", kQuarry}, {"Hangar", kStrip},
    {"Barn_1F", "Zone_X11Y14"}, {"Farmhouse_B1", kHollows}, {"Camp_Shed", kCamp},
};

// The fields to pass through from one to the other, the first step first: the fewest, and of those the quietest.
std::vector<std::string> FieldWay(const std::string& from, const std::string& to) {
  std::map<std::string, std::string> cameFrom{{from, ""}};
  std::deque<std::string> open{from};
  while (!open.empty() && !cameFrom.contains(to)) {
    const std::string at = open.front();
    open.pop_front();
    const auto next = kNeighbours.find(at);
    if (next == kNeighbours.end()) continue;
    for (const std::string& n : next->second) {
      if (cameFrom.emplace(n, at).second) open.push_back(n);
    }
  }
  if (!cameFrom.contains(to)) throw std::runtime_error(Format("no way from {0} to {1}", from, to));
  std::vector<std::string> way;
  for (std::string at = to; at != from; at = cameFrom.at(at)) way.insert(way.begin(), at);
  return way;
}

// The farthest corner of the path grid within a stretch, or a stretch towards the first corner beyond it.
Vec2 NextStop(Vec2 goal) {
  const Vec2 from = CampaignBot::LeaderPos();
  if (Math::Distance(goal, from) <= kStretch) return goal;
  const Ref<NavGrid> grid = BgManager::Inst()->Pathfinder;
  std::vector<Vec2> way = grid ? grid->FindPath(from, goal) : std::vector<Vec2>{};
  std::erase_if(way, [&](Vec2 corner) { return Math::Distance(corner, from) < 2; });
  way.push_back(goal);
  if (Math::Distance(way.front(), from) > kStretch) {
    return from + Math::Normalize(way.front() - from) * kStretch;
  }
  Vec2 stop = way.front();
  for (const Vec2& corner : way) {
    if (Math::Distance(corner, from) > kStretch) break;
    stop = corner;
  }
  return stop;
}

// The goal, or, when the straight way there passes a mast that the squad leaves alone, the next step round it the
// shorter way (from too near it, a step straight out first): beyond its notice, the troops it would call never come.
Vec2 RoundTheMast(Vec2 goal) {
  const Vec2 from = CampaignBot::LeaderPos();
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    const Ref<EnemyChar> mast = c.As<EnemyChar>();
    if (!mast || !mast->IsLive() || !CampaignBot::LeftAlone(*mast)) continue;
    const Vec2 at = CampaignBot::PosOf(mast);
    if (Math::Distance(goal, at) < kMastBerth) continue;  // the errand is at the mast itself
    const Vec2 way = goal - from;
    const float along = std::clamp(glm::dot(at - from, way) / std::max(glm::dot(way, way), 1e-4f), 0.f, 1.f);
    if (Math::Distance(from + way * along, at) >= kMastBerth) continue;
    const Vec2 out = from - at, ahead = goal - at;
    const float angle = std::atan2(out.y, out.x);
    float turn = 0;
    if (Math::Length(out) >= kMastBerth) {
      turn = std::remainder(std::atan2(ahead.y, ahead.x) - angle, 2 * Math::Pi);
      turn = std::clamp(turn, -kRoundStep, kRoundStep);
    }
    return at + Vec2(std::cos(angle + turn), std::sin(angle + turn)) * (kMastBerth + kMastLeeway);
  }
  return goal;
}

// Through the gate; a page of the field guide that comes up on the way (the first night's, say) holds the squad at
// the gate until it is closed, and then it goes on through.
void Pass(CampaignBot& bot, const std::string& mapID) {
  try {
    bot.PassGate(mapID);
  } catch (const std::runtime_error&) {
    if (bot.MapID() == mapID) return;
    bot.DismissPopups();
    bot.PassGate(mapID);
  }
}

bool HasAll(const std::string& npcID) {
  const auto row = NPC_UPGRADE_INFO::Get(npcID, USER::GetNPCGrade(npcID));
  if (!row) return true;
  for (const auto& [itemID, count] : NPC_UPGRADE_INFO::GetMaterials(row)) {
    if (Lacking(npcID, itemID) > 0) return false;
  }
  return true;
}

}  // namespace

int CampWithin(eMonsterCamp camp, float radius) {
  int standing = 0;
  for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
    const Ref<EnemyChar> e = c.As<EnemyChar>();
    standing += e && e->IsLive() && e->IsEnemy() && e->MonsterData && e->MonsterData->MonsterCamp == camp &&
                Math::Distance(CampaignBot::PosOf(e), CampaignBot::LeaderPos()) <= radius;
  }
  return standing;
}

void Fight(CampaignBot& bot, const std::function<bool()>& done, double seconds) {
  double nextSkills = 0;
  const auto clock = [] { return double(Clock::Now()); };  // runs on while a window holds the game's own time
  const double until = clock() + seconds;
  while (!done()) {
    if (clock() > until) throw std::runtime_error("the fight was not over in time");
    // The fire button shows only once the field has the controls again (after a gate, a talk, a window).
    bot.Until(
        [&] {
          if (UIWindow::TopWindow || UIWindowManager::IsShow<UIWindowDialogue>()) bot.DismissPopups();
          return CampaignBot::InField() &&
                 GuiProbe::TouchPointOf(UIWindowControl::This->ControlBtn->Get<GuiControl>()).has_value();
        },
        30, "the fire button never came back");
    if (done()) return;
    bool crowded = false;
    try {
      bot.FightUntil(
          [&] {
            if (done()) return true;
            if (clock() >= nextSkills && CampaignBot::EnemiesWithin(10) > 0) {
              nextSkills = clock() + kSkillEvery;
              // The leader's own skill quickens her the worse her wounds: kept for when she is hurt.
              for (int slot = CampaignBot::LeaderHealth() < kDressBelow ? 1 : 2; slot <= 4; ++slot) bot.UseSkill(slot);
            }
            crowded = CampaignBot::LeaderHealth() < kBackOffBelow && CampaignBot::EnemiesWithin(kCrowd) >= 2;
            return crowded;
          },
          std::max(1.0, until - clock()));
    } catch (const std::bad_optional_access&) {
      // A talk came up over the fire button just as the fight began: the thumb off the stick, the talk read, and on.
      bot.Release(kStickFinger);
      continue;
    }
    if (!crowded) continue;
    // Out of the crowd, away from where most of it stands, and back to the guns.
    Vec2 away;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      if (c && c->IsLive() && c->IsEnemy() && Math::Distance(CampaignBot::PosOf(c), CampaignBot::LeaderPos()) < 8) {
        away += CampaignBot::LeaderPos() - Vec2(CampaignBot::PosOf(c));
      }
    }
    const Vec2 to = CampaignBot::LeaderPos() + Math::Normalize(away) * 6.f;
    const Ref<NavGrid> grid = BgManager::Inst()->Pathfinder;
    if (!grid || !grid->FindPath(CampaignBot::LeaderPos(), to).empty()) {
      try {
        bot.WalkTo(to, 1.5f, 4);
      } catch (const std::runtime_error&) {
        // Cornered: the guns it is.
      }
    }
  }
}

void ClearAround(CampaignBot& bot, float radius, double seconds) {
  Fight(bot, [&] { return CampaignBot::EnemiesWithin(radius) == 0; }, seconds);
}

void FightOff(CampaignBot& bot) {
  // Only what has closed in is fought; the squad is not drawn off after what stands farther out.
  const float chase = std::exchange(bot.ChaseWithin, kFightOff + 3);
  try {
    ClearAround(bot, kFightOff, kFightOffFor);
  } catch (const std::runtime_error&) {
    bot.ChaseWithin = chase;
    if (WorldMain::Inst()->GameOverState != eGameOverState::None) throw;
  } catch (...) {
    bot.ChaseWithin = chase;
    throw;
  }
  bot.ChaseWithin = chase;
}

void Advance(CampaignBot& bot, Vec2 goal, float near) {
  for (int stretch = 0; Math::Distance(goal, CampaignBot::LeaderPos()) >= near; ++stretch) {
    if (stretch > 60) throw std::runtime_error(Format("never got to ({0}, {1})", goal.x, goal.y));
    if (CampaignBot::EnemiesWithin(kCloseIn) > 0) FightOff(bot);
    const Vec2 stop = NextStop(RoundTheMast(goal));
    bot.WalkTo(stop, stop == goal ? near : 1.2f);
  }
}

void Journey(CampaignBot& bot, const std::string& mapID) {
  if (bot.MapID() == mapID) return;
  const auto inside = kInteriors.find(mapID);
  const std::string field = inside != kInteriors.end() ? inside->second : mapID;
  if (kInteriors.contains(bot.MapID())) bot.LeaveInterior();
  for (const std::string& next : FieldWay(bot.MapID(), field)) {
    const Ref<Gate> gate = CampaignBot::GateTo(next);
    if (!gate) throw std::runtime_error(Format("no gate from {0} to {1}", bot.MapID(), next));
    Advance(bot, CampaignBot::PosOf(gate), 3);
    FightOff(bot);
    Pass(bot, next);
  }
  if (field != mapID) {
    Advance(bot, CampaignBot::PosOf(CampaignBot::GateTo(mapID)), 3);
    FightOff(bot);
    Pass(bot, mapID);
  }
}

void FightAt(CampaignBot& bot, Vec2 at, const std::function<bool()>& done, double seconds) {
  Advance(bot, at, 4);
  Fight(bot, done, seconds);
}

void Reach(CampaignBot& bot, Vec2 at, const std::string& missionID) {
  Advance(bot, at, 0.6f);
  bot.Until([&] { return CampaignBot::Done(missionID); }, 5, missionID + " did not end in its area");
}

void Recruit(CampaignBot& bot, const std::string& npcID) {
  bot.UseNPC(npcID);
  bot.Idle(0.5);
  const Ref<UIWindowFormationChange> change = UIWindowManager::Find<UIWindowFormationChange>();
  if (!change || !change->IsShow()) return;
  // The squad is full: the one with the least experience waits in the camp. Never the leader, who is first.
  const std::vector<Shared<UserChar>> members = USER::GetTeams();
  size_t pick = members.size() - 1;
  for (size_t i = 1; i < members.size(); ++i) {
    if (members[i]->Level < members[pick]->Level) pick = i;
  }
  if (pick >= change->Items.size()) throw std::runtime_error("the squad's portraits did not come up");
  const auto at = GuiProbe::TouchPointOf(change->Items[pick]->GetNode().Get<GuiButton>());
  if (!at) throw std::runtime_error("the portrait of " + members[pick]->CharID + " cannot be touched");
  bot.Tap(*at);
  bot.Tap(*at);
  bot.Until([] { return !UIWindowManager::IsShow<UIWindowFormationChange>(); }, 5, "the squad's change did not close");
  bot.Idle(0.5);
}

int RescueSurvivors(CampaignBot& bot, const std::vector<Vec2>& hideouts, const std::function<bool()>& done) {
  int rescued = 0;
  for (const Vec2& hideout : hideouts) {
    if (done()) break;
    Advance(bot, hideout, 3);
    FightOff(bot);
    Ref<Survivor> found;
    for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
      const Ref<Survivor> s = c.As<Survivor>();
      if (s && s->IsTargetable() && Math::Distance(CampaignBot::PosOf(s), hideout) < 6) found = s;
    }
    if (!found) continue;  // brought in before
    bot.Use(found->Interaction);
    bot.TalkThrough();
    bot.Until([&] { return !found || !found->IsTargetable(); }, 20, "the survivor would not come along");
    ++rescued;
  }
  return rescued;
}

int Lacking(const std::string& npcID, const std::string& itemID) {
  const auto row = NPC_UPGRADE_INFO::Get(npcID, USER::GetNPCGrade(npcID));
  if (!row) return 0;
  int wanted = 0;
  for (const auto& [id, count] : NPC_UPGRADE_INFO::GetMaterials(row)) wanted += id == itemID ? count : 0;
  return std::max(0, wanted - CampaignBot::Owned(itemID));
}

void Scavenge(CampaignBot& bot, const std::string& npcID) {
  for (const Heap& heap : kHeaps) {
    if (HasAll(npcID)) return;
    if (!CampaignBot::Done(heap.SafeAfter)) continue;
    Journey(bot, heap.MapID);
    Advance(bot, heap.At, kHeapReach);
    FightOff(bot);
    bot.GatherAround(kHeapReach + 2);
    bot.LootAround(8);
  }
}

void Build(CampaignBot& bot, const std::string& npcID) {
  if (!HasAll(npcID)) throw std::runtime_error("the squad lacks what " + npcID + " wants");
  const int grade = USER::GetNPCGrade(npcID);
  Journey(bot, kCamp);
  bot.OpenFrom<UIWindowRepair>(npcID);
  bot.TapOn("Info/Foot/Action");
  bot.Until([&] { return USER::GetNPCGrade(npcID) > grade; }, 10, npcID + " was not mended");
  bot.DismissPopups();
  bot.CloseWindows();
}

}  // namespace LateRoute
