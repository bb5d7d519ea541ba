#include "campaign/CampaignBot.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "combat/CharManager.h"
#include "combat/InjuryObj.h"
#include "combat/TeamChar.h"
#include "data/maps/MapZonePosInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/missions/MissionInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/texts/TextData.h"
#include "engine/core/Clock.h"
#include "engine/nav/NavGrid.h"
#include "engine/render/Screen.h"
#include "monsters/EnemyChar.h"
#include "monsters/Survivor.h"
#include "monsters/factions/ApexSites.h"
#include "monsters/wilders/WilderPit.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/inventory/UserInventory.h"
#include "player/inventory/UserItemData.h"
#include "player/map/DropItemBoxData.h"
#include "player/map/UserSpawn.h"
#include "player/squad/UserChar.h"
#include "player/story/UserStory.h"
#include "player/story/UserTutorial.h"
#include "ui/UIItemRadio.h"
#include "ui/UIPopupGathering.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/controls/UIFillButton.h"
#include "ui/controls/UIItemControlFishing.h"
#include "ui/controls/UIItemControlTeam.h"
#include "ui/controls/UIItemTacticalBtn.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/menu/UIWindowHelp.h"
#include "windows/story/UIWindowDialogue.h"
#include "windows/story/UIWindowGameOver.h"
#include "windows/story/UIWindowOpening.h"
#include "world/Door.h"
#include "world/DropItemBox.h"
#include "world/Gate.h"
#include "world/GateManager.h"
#include "world/GatheringObject.h"
#include "world/InteractionObj.h"
#include "world/TriggerObj.h"

namespace {

constexpr int kFireFinger = 2;
constexpr float kArrived = 0.35f;      // a corner of the way counts as reached this near
constexpr double kStuckAfter = 1.5;    // seconds without headway before the way is planned again
constexpr float kCloseInTo = 5;        // the squad fires from about this far
constexpr float kCloseInUnderHud = 2;  // and from this near at one that stands under the HUD's panels
constexpr float kSetUponWithin = 7;    // a monster this near stops a walk for a fight
constexpr Vec2 kDoorstep{0, -1.5f};    // where a building's door is walked up to from
constexpr int kSquadSize = 4;
constexpr double kSleptAbove = 30;   // seconds of game time in one frame
constexpr int kReplanFrames = 20;    // a fight's way to its target is planned again this often
constexpr float kReadyAbove = 0.5f;  // of the leader's health, to set out on a mission
constexpr const char* kCampMap = "Zone_X11Y15";

std::map<std::string, CampaignBot::Play>& Plays() {
  static std::map<std::string, CampaignBot::Play> plays;
  return plays;
}

// The interiors, each with the map whose door leads into it.
const std::map<std::string, std::string>& InteriorParents() {
  static const std::map<std::string, std::string> parents = {
      {"Camp_Shed", "Zone_X11Y15"},     {"Farmhouse_1F", "Zone_X12Y15"}, {"Farmhouse_2F", "Farmhouse_1F"},
      {"Farmhouse_B1", "Farmhouse_1F"}, {"Barn_1F", "Zone_X11Y14"},      {"Quarry_Office", "Zone_X13Y15"},
      {"Tollhouse", "Zone_X12Y14"},     {"Hangar", "Zone_X14Y13"},
  };
  return parents;
}

// The field maps of the world grid, by their cells.
std::map<std::pair<int, int>, std::string> FieldCells() {
  std::map<std::pair<int, int>, std::string> cells;
  for (const auto& pos : MAP_ZONE_POS_INFO::Get("1")) {
    if (const auto zone = ZONE_INFO::Get(pos->ZoneID)) cells[{pos->MapPosX, pos->MapPosY}] = zone->ZoneDateID;
  }
  return cells;
}

// The fields from one to the other, neighbour to neighbour on the grid, both ends included, leaving out the steps
// known to have no gate; empty when there is no way.
std::vector<std::string> FieldRoute(const std::string& from, const std::string& to,
                                    const std::set<std::pair<std::string, std::string>>& shut) {
  const auto cells = FieldCells();
  std::map<std::string, std::pair<int, int>> where;
  for (const auto& [cell, map] : cells) where[map] = cell;
  if (!where.contains(from) || !where.contains(to)) return {};
  std::map<std::string, std::string> cameFrom{{from, ""}};
  std::deque<std::string> open{from};
  while (!open.empty()) {
    const std::string map = open.front();
    open.pop_front();
    if (map == to) break;
    const auto [x, y] = where[map];
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const auto next = cells.find({x + dx, y + dy});
      if (next == cells.end() || cameFrom.contains(next->second) || shut.contains({map, next->second})) continue;
      cameFrom[next->second] = map;
      open.push_back(next->second);
    }
  }
  if (!cameFrom.contains(to)) return {};
  std::vector<std::string> route;
  for (std::string at = to; !at.empty(); at = cameFrom[at]) route.insert(route.begin(), at);
  return route;
}

bool IsInteriorMap(const std::string& mapID) { return InteriorParents().contains(mapID); }

// The squad takes no target that the HUD hides. One that moves comes out from under it, but one that never does (a
// nest below the squad's cards) is walked up to until it shows.
bool IsHiddenForGood(const Ref<EnemyChar>& e) {
  return e->MonsterData && e->MonsterData->Mobility == 0 && !CharManager::IsInView(e);
}

}  // namespace

std::string CampaignBot::Where() {
  if (!WorldMain::IsValid() || !CharManager::LeaderInst()) return "away from the field";
  const Vec2 at = CharManager::LeaderPos();
  std::string where = Format("in {0} at ({1}, {2})", BgManager::CurMapID(), Math::RoundToInt(at.x * 10) / 10.f,
                             Math::RoundToInt(at.y * 10) / 10.f);
  if (const Ref<EnemyChar> e = NearestEnemy(15)) {
    where += Format(", {0} {1} m off", e->CharID(), Math::RoundToInt(Math::Distance(PosOf(e), LeaderPos())));
  }
  return where;
}

std::filesystem::path CampaignBot::OutputFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "campaign";
}

CampaignBot::CampaignBot() {
  if (const char* seed = std::getenv("DUSKWARD_CAMPAIGN_SEED")) Options.Seed = std::stoull(seed);
  Random.seed(Options.Seed.value_or(1));
  if (const char* until = std::getenv("DUSKWARD_CAMPAIGN_UNTIL"))
    StopBefore = until == std::string_view("all") ? "" : until;
}

CampaignBot::Registrar::Registrar(std::string missionID, Play play) { Plays()[std::move(missionID)] = std::move(play); }

const CampaignBot::Play* CampaignBot::PlayFor(const std::string& missionID) {
  const auto found = Plays().find(missionID);
  return found == Plays().end() ? nullptr : &found->second;
}

// ---- what a player sees ----

Shared<UserMission> CampaignBot::Mission(const std::string& id) { return USER::GetMission(id); }
bool CampaignBot::Running(const std::string& id) { return Mission(id) && Mission(id)->IsProgress(); }
bool CampaignBot::Done(const std::string& id) { return Mission(id) && Mission(id)->IsComplete(); }

std::string CampaignBot::CurrentMission() {
  for (const Shared<UserMission>& mission : USER::Story()->Missions) {
    if (mission && mission->IsProgress() && !mission->IsWMission() && mission->Data) return mission->Data->MissionID;
  }
  return {};
}

std::string CampaignBot::MapID() { return BgManager::CurMapID(); }

bool CampaignBot::InField() {
  return Scene::Name() == "World" && WorldMain::IsValid() && !WorldMain::Inst()->IsLoading &&
         !WorldMain::Inst()->IsEvent && CharManager::LeaderInst() && UIWindowControl::This &&
         UIWindowControl::This->Enabled;
}

bool CampaignBot::Fallen() { return WorldMain::IsValid() && WorldMain::Inst()->GameOverState == eGameOverState::Start; }

bool CampaignBot::IsNight() { return USER::Data()->GameTime->IsNight(); }

float CampaignBot::LeaderHealth() {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  return leader ? leader->HPRate() : 0;
}

Ref<NPC> CampaignBot::FindNPC(const std::string& npcID) {
  for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
    if (npc && npc->GetNPCID() == npcID) return npc;
  }
  return nullptr;
}

Ref<Gate> CampaignBot::GateTo(const std::string& mapID) { return BgManager::FindGate(mapID); }

Ref<EnemyChar> CampaignBot::NearestEnemy(float within) {
  Ref<EnemyChar> nearest;
  float best = within;
  for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
    const Ref<EnemyChar> e = c.As<EnemyChar>();
    if (!e || !e->IsLive() || !e->IsEnemy() || LeftAlone(*e)) continue;
    if (const float d = Math::Distance(PosOf(e), LeaderPos()); d < best) best = d, nearest = e;
  }
  return nearest;
}

int CampaignBot::EnemiesWithin(float radius) {
  int count = 0;
  for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
    const Ref<EnemyChar> e = c.As<EnemyChar>();
    count += e && e->IsLive() && e->IsEnemy() && !LeftAlone(*e) && Math::Distance(PosOf(e), LeaderPos()) < radius;
  }
  return count;
}

int CampaignBot::ChasersWithin(float radius) {
  int count = 0;
  for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
    const Ref<EnemyChar> e = c.As<EnemyChar>();
    count += e && e->IsLive() && e->IsEnemy() && !LeftAlone(*e) && !e.As<WilderPit>() &&
             Math::Distance(PosOf(e), LeaderPos()) < radius;
  }
  return count;
}

bool CampaignBot::LeftAlone(const EnemyChar& e) {
  return dynamic_cast<const Monster_Battle_N_APEX_RadarSite*>(&e) && Done("M0020");
}

// ---- time and touches ----

void CampaignBot::Until(const std::function<bool()>& condition, double seconds, std::string_view failure) {
  const double until = elapsed + seconds;
  while (!condition()) {
    if (elapsed >= until) {
      throw std::runtime_error(Format("{0}{1} ({2} s, {3})", Fallen() ? "the squad fell: " : "", failure,
                                      Math::RoundToInt(seconds), Where()));
    }
    Step();
    Watch();
  }
}

void CampaignBot::Idle(double seconds) {
  for (int frames = Math::RoundToInt(seconds / FrameTime); frames > 0; --frames) {
    Step();
    Watch();
  }
}

void CampaignBot::TapOn(std::string_view what) {
  Tap(GuiProbe::Locate(what));
  Watch();
}

void CampaignBot::TapTextStartingWith(std::string_view start) {
  const auto texts = GuiProbe::VisibleTexts();
  const auto text = std::ranges::find_if(texts, [&](const std::string& t) { return t.starts_with(start); });
  if (text == texts.end()) {
    throw std::runtime_error(Format("no text starts with '{0}'; shown: {1}", start, Strings::Join(texts, " | ")));
  }
  TapOn(*text);
}

bool CampaignBot::Shows(std::string_view text) const { return GuiProbe::Shows(text); }

// ---- walking ----

void CampaignBot::WalkTo(Vec2 goal, float near, double seconds, const std::function<bool()>& there) {
  Until([] { return InField(); }, 30, "the field never came back to the stick");
  const auto plan = [&] {
    const Ref<NavGrid> grid = BgManager::Inst()->Pathfinder;
    std::vector<Vec2> way = grid ? grid->FindPath(LeaderPos(), goal) : std::vector<Vec2>{};
    if (!way.empty()) way.erase(way.begin());
    way.push_back(goal);
    return way;
  };
  std::vector<Vec2> way = plan();
  size_t next = 0;
  Vec2 lastPos = LeaderPos();
  double still = 0;
  int replans = 0, calm = 0;
  double aside = 0;  // spent fighting and reading on the way, which the walk's own time leaves out
  Press(StickHome(), StickFinger);
  const auto arrived = [&] {
    if (Math::Distance(goal, LeaderPos()) < near || (there && there())) return true;
    if (Fallen()) {
      throw std::runtime_error(Format("the squad fell on the way to ({0}, {1}), {2}", goal.x, goal.y, Where()));
    }
    if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) {
      const double before = elapsed;
      Release(StickFinger);
      DismissPopups();
      Press(StickHome(), StickFinger);
      aside += elapsed - before;
    }
    // Set upon on the way, the squad turns and fights, then goes on by a new plan.
    // One that cannot be shot down (hidden, out of reach) is left behind for a while, and a nest that a play passes
    // by sets upon nobody.
    const auto setUpon = [this](float radius) { return PassNests ? ChasersWithin(radius) : EnemiesWithin(radius); };
    if (calm > 0) --calm;
    if (FightBack && !fighting && calm == 0 && setUpon(kSetUponWithin) > 0) {
      const double before = elapsed;
      Release(StickFinger);
      try {
        FightUntil([&] { return setUpon(kSetUponWithin + 4) == 0; }, 45);
      } catch (const std::runtime_error&) {
        if (Fallen()) throw;
        calm = Math::RoundToInt(10 / FrameTime);
      }
      aside += elapsed - before;
      Press(StickHome(), StickFinger);
      way = plan();
      next = 0;
    }
    while (next + 1 < way.size() && Math::Distance(way[next], LeaderPos()) < kArrived) ++next;
    still = Math::Distance(lastPos, LeaderPos()) < 0.02f ? still + FrameTime : 0;
    lastPos = LeaderPos();
    if (still > kStuckAfter) {
      // Something stands in the way (a squad member, a monster, a closing door): a step aside, and a new plan.
      still = 0;
      ++replans;
      const Vec2 ahead = Math::Normalize(way[next] - LeaderPos());
      const Vec2 aside = (replans % 2 ? 1.f : -1.f) * Vec2(-ahead.y, ahead.x);
      // The thumb lifted and put back, as a player does when the stick seems dead.
      Release(StickFinger);
      Until(
          [&] {
            if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) DismissPopups();
            return InField();
          },
          30, "the stick never came back");
      Press(StickHome(), StickFinger);
      MoveTo(StickHome() + aside * 90.f * GuiCanvas::ScreenScale(), StickFinger);
      Step(20);
      way = plan();
      next = 0;
    }
    Steer(way[next]);
    return false;
  };
  try {
    const double started = elapsed;
    while (!arrived()) {
      if (elapsed - started - aside >= seconds) {
        throw std::runtime_error(
            Format("could not walk to ({0}, {1}) ({2} s, {3})", goal.x, goal.y, Math::RoundToInt(seconds), Where()));
      }
      Step();
      Watch();
    }
  } catch (...) {
    Release(StickFinger);
    throw;
  }
  Release(StickFinger);
}

void CampaignBot::PassGate(const std::string& mapID, double seconds) {
  const Ref<Gate> gate = GateTo(mapID);
  if (!gate) throw std::runtime_error(Format("no gate to {0} {1}", mapID, Where()));
  const Vec2 at = gate->GetNode().Position();
  Press(StickHome(), StickFinger);
  const auto through = [&] {
    if (MapID() == mapID && !WorldMain::Inst()->IsLoading) return true;
    // A page of the field guide or a talk that comes up at the gate (the first night's, say) holds the squad there.
    if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) {
      Release(StickFinger);
      DismissPopups();
      Press(StickHome(), StickFinger);
    }
    // On it, the squad stands still while the bar fills.
    if (WorldMain::Inst()->IsLoading || GateManager::IsLoading() || Math::Distance(at, LeaderPos()) < 0.3f) {
      MoveTo(StickHome(), StickFinger);
    } else if (CharManager::LeaderInst()) {
      Steer(at);
    }
    return false;
  };
  // Near it by the path grid first, then straight into it; a member left down on this side would wait in the camp.
  // A building's door is in its front wall, which stops a walker that comes at it from the side: it is walked up to
  // from the street in front.
  Release(StickFinger);
  if (gate->IsBuildingGate && Math::Distance(at, LeaderPos()) > 0.3f) {
    WalkTo(at + kDoorstep, 0.5f, seconds);
  } else if (Math::Distance(at, LeaderPos()) > 3) {
    WalkTo(at, 2.5f, seconds);
  }
  TendTheFallen();
  Press(StickHome(), StickFinger);
  try {
    Until(through, 40, Format("could not pass the gate to {0} at ({1}, {2})", mapID, at.x, at.y));
  } catch (...) {
    Release(StickFinger);
    throw;
  }
  Release(StickFinger);
  Until([] { return InField(); }, 30, "the map behind the gate to " + mapID + " never opened");
  Idle(0.5);
  Regroup();
}

void CampaignBot::LeaveInterior() {
  const std::string here = MapID();
  if (!IsInteriorMap(here)) return;
  PassGate(InteriorParents().at(here));
}

void CampaignBot::TravelTo(const std::string& mapID, double /*seconds*/) {
  if (MapID() == mapID) return;
  // The maps from the field down to the goal: the field, then each room inside the last.
  std::vector<std::string> inward{mapID};
  while (IsInteriorMap(inward.front())) inward.insert(inward.begin(), InteriorParents().at(inward.front()));
  // Out of every room that is not on the way in.
  while (IsInteriorMap(MapID()) && std::ranges::find(inward, MapID()) == inward.end()) LeaveInterior();
  // Zone by zone over the world map; a neighbour this zone has no gate to is left out of the next plan.
  std::set<std::pair<std::string, std::string>> shut;
  while (!IsInteriorMap(MapID()) && MapID() != inward.front()) {
    const std::vector<std::string> route = FieldRoute(MapID(), inward.front(), shut);
    if (route.size() < 2) {
      throw std::runtime_error(Format("no way over the world map from {0} to {1}", MapID(), inward.front()));
    }
    if (!GateTo(route[1])) {
      shut.insert({MapID(), route[1]});
      continue;
    }
    PassGate(route[1]);
  }
  for (auto next = std::ranges::find(inward, MapID()); next != inward.end() && ++next != inward.end();) {
    PassGate(*next);
  }
  if (MapID() != mapID) throw std::runtime_error(Format("meant to reach {0}, {1}", mapID, Where()));
}

void CampaignBot::WalkIntoTrigger(const std::string& value) {
  for (const Ref<TriggerObj>& trigger : BgManager::Inst()->Triggers) {
    if (trigger && trigger->Data.Value == value) {
      WalkTo(PosOf(trigger), 0.4f);
      Idle(0.5);
      return;
    }
  }
  throw std::runtime_error(Format("no trigger {0} {1}", value, Where()));
}

void CampaignBot::OpenDoor(const std::string& doorID) {
  for (const Ref<Door>& door : BgManager::Inst()->Doors) {
    if (!door || !door->RawData || door->RawData->ID != doorID) continue;
    if (door->IsOpen) return;
    WalkTo(door->Link ? Vec2(door->Link->Position()) : PosOf(door), 0.4f);
    Until([&] { return door->IsOpen; }, 15, "the door " + doorID + " never opened");
    return;
  }
  throw std::runtime_error(Format("no door {0} {1}", doorID, Where()));
}

void CampaignBot::Approach(Vec2 at, Vec2 standOff) { WalkTo(at + standOff, 0.5f); }

// ---- using things ----

void CampaignBot::Use(Ref<InteractionObj> thing) {
  if (!thing) throw std::runtime_error("nothing to use " + Where());
  const Vec2 at = PosOf(thing);
  // As a player stops once the button offers it: a fishing spot lies in the water, out of the walk's reach.
  const auto inReach = [&] { return InteractionManager::Inst()->NearObj == thing; };
  if (!inReach()) WalkTo(at, 1.2f, 90, inReach);
  Press(StickHome(), StickFinger);
  try {
    Until(
        [&] {
          if (InteractionManager::Inst()->NearObj == thing) return true;
          Steer(at);
          return false;
        },
        10, "never came near enough to use it");
  } catch (...) {
    Release(StickFinger);
    throw;
  }
  Release(StickFinger);
  Step(2);
  Tap(ActionButton());
  Idle(0.1);
}

void CampaignBot::UseNPC(const std::string& npcID) {
  const Ref<NPC> npc = FindNPC(npcID);
  if (!npc) throw std::runtime_error(Format("{0} is not here, {1}", npcID, Where()));
  Use(npc->GetNode().GetBelow<InteractionObj>());
}

int CampaignBot::TendTheFallen() {
  int treated = 0;
  for (const Ref<TeamChar>& member : std::vector(CharManager::Inst()->Teams)) {
    if (!member || !member->IsMember() || !member->IsInjury() || !member->Injury) continue;
    if (EnemiesWithin(kSetUponWithin + 4) > 0 || Fallen()) break;
    try {
      WalkTo(PosOf(member->Injury), 0.3f, 30);
      const double treatment = member->Injury ? member->Injury->ReviveTime() : 0;
      Until([&] { return !member || !member->IsInjury() || EnemiesWithin(kSetUponWithin) > 0; }, treatment + 5,
            "the treatment never ended");
      treated += member && !member->IsInjury();
    } catch (const std::runtime_error&) {
      if (Fallen()) throw;
    }
  }
  return treated;
}

void CampaignBot::MakeReady() {
  if (!Done("M0003") || Fallen() || !InField()) return;
  const bool hurt = LeaderHealth() < kReadyAbove;
  const bool resting = std::ranges::any_of(USER::Data()->CharList, [](const Shared<UserChar>& saved) {
    return saved && saved->IsUnlock() && saved->TeamSlot == 0 &&
           USER::GetStoryStepState("Join_" + saved->CharID) == eStoryStepState::End;
  });
  const bool shortHanded = resting && std::ssize(USER::GetTeams()) < kSquadSize;
  if (!hurt && !shortHanded) return;
  try {
    std::printf("  back to the camp first: %s\n", hurt ? "the leader is hurt" : "the squad is short-handed");
    TravelTo(kCampMap);
    if (hurt || IsNight()) Sleep();
    Regroup();
  } catch (const std::runtime_error& error) {
    if (Fallen()) throw;
    std::printf("  %s\n", error.what());
  }
}

int CampaignBot::Regroup() {
  if (MapID() != kCampMap || !InField()) return 0;
  int joined = 0;
  for (int round = 0; round < kSquadSize && std::ssize(USER::GetTeams()) < kSquadSize; ++round) {
    Shared<UserChar> best;
    for (const Shared<UserChar>& saved : USER::Data()->CharList) {
      if (!saved || !saved->IsUnlock() || saved->TeamSlot != 0 || !FindNPC(saved->CharID)) continue;
      if (!best || saved->Level > best->Level) best = saved;
    }
    if (!best) break;
    try {
      UseNPC(best->CharID);
      Until([&] { return best->TeamSlot > 0; }, 5, best->CharID + " did not come back into the squad");
      ++joined;
    } catch (const std::runtime_error& error) {
      if (Fallen()) throw;
      std::printf("  %s\n", error.what());
      break;
    }
  }
  if (joined > 0) Idle(0.5);
  return joined;
}

bool CampaignBot::RescueSurvivor(double seconds) {
  Ref<Survivor> survivor;
  const bool found = StepUntil(
      [&] {
        for (const Ref<BaseChar>& c : CharManager::Inst()->CharList) {
          if (const Ref<Survivor> s = c.As<Survivor>(); s && s->IsTargetable() && s->Interaction) survivor = s;
        }
        return static_cast<bool>(survivor);
      },
      15);
  if (!found) return false;
  Use(survivor->Interaction);
  TalkThrough(seconds);
  Until([&] { return !survivor || !survivor->IsTargetable(); }, seconds, "the survivor never came along");
  return true;
}

bool CampaignBot::TalkThrough(double seconds) {
  if (!StepUntil([] { return UIWindowManager::IsShow<UIWindowDialogue>(); }, 5)) return false;
  Until(
      [&] {
        if (!UIWindowManager::IsShow<UIWindowDialogue>()) return true;
        Tap(Screen::Size() / 2.f);
        Idle(8 * FrameTime);
        return false;
      },
      seconds, "the conversation never ended");
  return true;
}

bool CampaignBot::AnswerTheRadio(double wait) {
  const auto radio = [] {
    return GuiProbe::TouchPointOf(UIWindowWorldMain::Inst()->Radio->GetNode().Get<GuiControl>());
  };
  if (!StepUntil([&] { return radio().has_value(); }, wait)) return false;
  Tap(*radio());
  return TalkThrough();
}

void CampaignBot::DismissPopups() {
  for (int round = 0; round < 20; ++round) {
    if (UIWindowManager::IsShow<UIWindowDialogue>()) {
      TalkThrough();
    } else if (UIWindowManager::IsShow<UIWindowHelp>()) {
      TapOn("UIWindowHelp/Frame/Close");
      Idle(0.3);
    } else {
      return;
    }
  }
}

// ---- camp windows ----

void CampaignBot::CloseWindows() {
  // The back key closes the topmost window, as a player's would.
  for (int round = 0; round < 8 && UIWindow::TopWindow; ++round) {
    TapKey("Escape");
    Idle(0.3);
  }
}

void CampaignBot::Sleep() {
  OpenFrom<UIWindowNPCBed>("2001");
  // The window opens on the page it was left on: the bunks' own page, where they are slept in.
  TapOn("Menu/NPC");
  Idle(0.2);
  TapOn("Info/Foot/Action");
  Until([] { return !UIWindowManager::IsShow<UIWindowNPCBed>(); }, 10, "the bunks would not let the squad sleep");
  Until([] { return InField() && USER::Data()->GameTime->IsDay(); }, 90, "the morning never came");
  Idle(2);
}

// ---- fighting ----

void CampaignBot::FightUntil(const std::function<bool()>& done, double seconds) {
  Until([] { return InField(); }, 30, "the field never came back to the stick");
  const bool wasFighting = std::exchange(fighting, true);
  std::set<const void*> outOfReach;
  const void* target = nullptr;
  std::vector<Vec2> way;
  int replan = 0;
  const auto fight = [&] {
    if (done()) return true;
    if (Fallen()) throw std::runtime_error("the squad fell fighting " + Where());
    if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) {
      Release(kFireFinger);
      Release(StickFinger);
      HoldFire();
      Press(StickHome(), StickFinger);
    }
    const Ref<TeamChar> leader = CharManager::LeaderInst();
    if (leader && leader->IsNeedReload()) {
      if (const auto reload = GuiProbe::TouchPointOf(UIWindowControl::This->ReloadBtn->GetNode().Get<GuiControl>())) {
        Tap(*reload, 3);
      }
    }
    // The nearest that can be walked up to; one the path grid has no way to is left to the others.
    Ref<EnemyChar> e;
    float d = 1e9f;
    for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
      const Ref<EnemyChar> enemy = c.As<EnemyChar>();
      if (!enemy || !enemy->IsLive() || !enemy->IsEnemy() || LeftAlone(*enemy) || outOfReach.contains(enemy.Get())) {
        continue;
      }
      if (const float dd = Math::Distance(PosOf(enemy), LeaderPos()); dd < d) d = dd, e = enemy;
    }
    if (!e) {
      MoveTo(StickHome(), StickFinger);
      return false;
    }
    if (LeaderHealth() < BackOffBelow && d < 8) {
      // Away from them all, along a way the path grid has: a straight line back ends in a corner.
      if (--replan <= 0 || target != nullptr) {
        replan = kReplanFrames;
        target = nullptr;
        Vec2 away;
        for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
          if (c && c->IsLive() && c->IsEnemy() && Math::Distance(PosOf(c), LeaderPos()) < 10) {
            away += Math::Normalize(LeaderPos() - Vec2(PosOf(c)));
          }
        }
        const Vec2 back = Math::Length(away) > 0.01f ? Math::Normalize(away) : Vec2(-1, 0);
        const Ref<NavGrid> grid = BgManager::Inst()->Pathfinder;
        way.clear();
        for (const float turn : {0.f, 0.8f, -0.8f, 1.6f, -1.6f}) {
          const Vec2 dir(back.x * std::cos(turn) - back.y * std::sin(turn),
                         back.x * std::sin(turn) + back.y * std::cos(turn));
          const Vec2 to = LeaderPos() + dir * 6.f;
          if (!grid) {
            way = {to};
            break;
          }
          if (auto path = grid->FindPath(LeaderPos(), to); !path.empty() && Math::Distance(path.back(), to) < 1.5f) {
            way = std::move(path);
            break;
          }
        }
      }
      while (!way.empty() && Math::Distance(way.front(), LeaderPos()) < kArrived) way.erase(way.begin());
      if (way.empty()) {
        Steer(LeaderPos() * 2.f - PosOf(e));
      } else {
        Steer(way.front());
      }
    } else if (d < ChaseWithin && (d > kCloseInTo || (d > kCloseInUnderHud && IsHiddenForGood(e)))) {
      // Round walls by the path grid, planned again every little while as both move.
      if (--replan <= 0 || e.Get() != target) {
        replan = kReplanFrames;
        target = e.Get();
        const Ref<NavGrid> grid = BgManager::Inst()->Pathfinder;
        way = grid ? grid->FindPath(LeaderPos(), PosOf(e)) : std::vector<Vec2>{};
        if (grid && way.empty() && d > kCloseInTo + 3) {
          outOfReach.insert(e.Get());
          return false;
        }
      }
      while (!way.empty() && Math::Distance(way.front(), LeaderPos()) < kArrived) way.erase(way.begin());
      Steer(way.empty() ? Vec2(PosOf(e)) : way.front());
    } else {
      MoveTo(StickHome(), StickFinger);
    }
    return false;
  };
  const auto letGo = [&] {
    Release(kFireFinger);
    Release(StickFinger);
    fighting = wasFighting;
  };
  try {
    HoldFire();
    Press(StickHome(), StickFinger);
    Until(fight, seconds, "the fight was not over in time");
  } catch (...) {
    letGo();
    throw;
  }
  letGo();
}

void CampaignBot::HoldFire() {
  Until(
      [&] {
        if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) DismissPopups();
        if (Fallen()) throw std::runtime_error("the squad fell fighting " + Where());
        return InField() && GuiProbe::TouchPointOf(UIWindowControl::This->ControlBtn->Get<GuiControl>()).has_value();
      },
      30, "the fire button never came back");
  Press(ActionButton(), kFireFinger);
}

void CampaignBot::ClearAround(float radius, double seconds) {
  FightUntil([&] { return EnemiesWithin(radius) == 0; }, seconds);
}

int CampaignBot::HuntMap(bool nests, double seconds) {
  std::set<const void*> given_up;  // out of reach or out of sight: the squad cannot hurt them
  const auto quarry = [&] {
    Ref<EnemyChar> nearest;
    for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
      const Ref<EnemyChar> e = c.As<EnemyChar>();
      if (!e || !e->IsLive() || !e->IsEnemy() || LeftAlone(*e) || given_up.contains(e.Get())) continue;
      if (!nests && e->MonsterData && e->MonsterData->Mobility == 0) continue;
      if (!nearest || Math::Distance(PosOf(e), LeaderPos()) < Math::Distance(PosOf(nearest), LeaderPos())) nearest = e;
    }
    return nearest;
  };
  int felled = 0;
  const double until = USER::Data()->GameTime->TotalTime + seconds;
  while (const Ref<EnemyChar> e = quarry()) {
    if (USER::Data()->GameTime->TotalTime > until) break;  // the night keeps sending more
    const int health = e->HP;
    try {
      if (Math::Distance(PosOf(e), LeaderPos()) > kCloseInTo + 2) WalkTo(PosOf(e), kCloseInTo, 60);
      FightUntil([&] { return !e || !e->IsLive(); }, 60);
      ++felled;
    } catch (const std::runtime_error&) {
      if (Fallen()) throw;
      if (e && e->IsLive() && e->HP >= health) given_up.insert(e.Get());
    }
  }
  return felled;
}

bool CampaignBot::UseSkill(int slot) {
  const auto& cards = UIWindowControl::This->ItemTeams;
  if (slot < 1 || slot > std::ssize(cards) || !cards[slot - 1]) return false;
  const auto point = GuiProbe::TouchPointOf(cards[slot - 1]->SkillBtn()->GetNode().Get<GuiControl>());
  if (!point) return false;
  Tap(*point, 3);
  Idle(0.1);
  return true;
}

bool CampaignBot::CallSupport() {
  for (const Ref<UIItemTacticalBtn>& call : UIWindowControl::This->Tacticals) {
    if (!call || !call->FillBtn) continue;
    if (const auto point = GuiProbe::TouchPointOf(call->FillBtn->GetNode().Get<GuiControl>())) {
      Tap(*point, 3);
      Idle(0.1);
      return true;
    }
  }
  return false;
}

// ---- loot ----

int CampaignBot::LootAround(float radius, double seconds) {
  int opened = 0;
  const double until = seconds;
  double spent = 0;
  std::set<const void*> tried;
  while (spent < until) {
    // The nearest drop first, and then the nearest heap.
    Ref<DropItemBox> drop;
    for (const Ref<DropItemBox>& box : BgManager::Inst()->DropItems) {
      if (!box || !box->IsActive || tried.contains(box.Get())) continue;
      const float d = Math::Distance(PosOf(box), LeaderPos());
      if (d < radius && (!drop || d < Math::Distance(PosOf(drop), LeaderPos()))) drop = box;
    }
    Ref<GatheringObject> heap;
    for (const Ref<GatheringObject>& g : BgManager::Inst()->GatheringObjs) {
      if (!g || !g->UserData || g->UserData->Clear || !g->Interaction || tried.contains(g.Get())) continue;
      const float d = Math::Distance(PosOf(g), LeaderPos());
      if (d < radius && (!heap || d < Math::Distance(PosOf(heap), LeaderPos()))) heap = g;
    }
    const double before = USER::Data()->GameTime->TotalTime;
    if (drop) {
      tried.insert(drop.Get());
      try {
        WalkTo(PosOf(drop), 0.3f, 30);
        Idle(0.5);
        ++opened;
      } catch (const std::runtime_error&) {
        if (Fallen()) throw;
      }
    } else if (heap) {
      tried.insert(heap.Get());
      try {
        Use(heap->Interaction);
        Until([] { return *UIPopupGathering::Inst && GuiProbe::Shows(STRING::Get("TXT_TAKE_ALL")); }, 15,
              "the heap never opened");
        TapOn("UIPopupGathering/TakeAll");
        Idle(0.5);
        ++opened;
      } catch (const std::runtime_error& e) {
        if (Fallen()) throw;
        std::printf("  %s left unsearched: %s\n", heap->ID.c_str(), e.what());
      }
    } else {
      break;
    }
    spent += USER::Data()->GameTime->TotalTime - before;
  }
  return opened;
}

int CampaignBot::GatherAround(float radius, double seconds) { return LootAround(radius, seconds); }

int CampaignBot::LootMap(double seconds) { return LootAround(1e4f, seconds); }

void CampaignBot::Fish(int catches, double seconds) {
  const auto carried = [] {
    int count = 0;
    for (const auto& item : USER::Inventory()->Datas) count += item ? item->Count() : 0;
    return count;
  };
  int caught = 0;
  for (int cast = 0; caught < catches && cast < catches * 4; ++cast) {
    const Ref<NPC> spot = FindNPC("6001");
    if (!spot) throw std::runtime_error("no fishing spot " + Where());
    const int before = carried();
    Use(spot->Interaction);
    const Ref<TeamChar> leader = CharManager::LeaderInst();
    Until([&] { return leader && leader->IsFishing; }, 5, "the line was never cast");
    // It waits for a bite; then the reel button is pressed as often as the fish asks, before the bite ends.
    const Ref<UIItemControlFishing> fishing = UIWindowControl::This->Fishing;
    Until(
        [&] {
          if (!leader || !leader->IsFishing) return true;
          if (fishing && fishing->BtnClick && fishing->BtnClick->IsActiveInTree()) {
            if (const auto reel = GuiProbe::TouchPointOf(fishing->BtnClick->Get<GuiControl>())) Tap(*reel, 3);
          }
          return false;
        },
        seconds, "the fish never came in");
    // The leader has put the rod down; the catch or the escape plays out before the squad's controls come back, and
    // a player reads the result from then on before casting again.
    Until([] { return InField() && UIWindowControl::This->Enabled && !UIWindowControl::This->IsFishing(); }, 15,
          "the controls never came back after fishing");
    Idle(4);
    if (carried() > before) ++caught;
  }
  if (caught < catches) throw std::runtime_error(Format("caught {0} of {1} fish", caught, catches));
}

// ---- the run ----

void CampaignBot::StartGame() {
  Launch();
  if (Scene::Name() == "Spec") TapOn("UIWindowSpec/High");
  WaitForScene("Intro");
  WaitForText(STRING::Get("TXT_INTRO_TOUCH"), 30);
  TapOn("UIWindowIntroMain/Start");
  // A first start plays the opening, which is touched through; a later one goes straight to the field.
  Until(
      [&] {
        if (UIWindowManager::IsShow<UIWindowOpening>() || UIWindowManager::IsShow<UIWindowDialogue>()) {
          Tap(Screen::Size() / 2.f);
          Step(6);
        }
        return InField();
      },
      240, "the title and the opening never led into the field");
  Idle(1);
  lastTotal = USER::Data()->GameTime->TotalTime;
}

void CampaignBot::RestartGame(double secondsAway) {
  Restart(secondsAway);
  standing.clear();
  lastFrame = 0;
  StartGame();
}

CampaignBot::Record* CampaignBot::Open() { return records.empty() ? nullptr : &records.back(); }

void CampaignBot::Watch() {
  // The frames stepped since the last look; the program's clock starts again with each launch.
  const int frame = Clock::Frame();
  const double stepped = (frame >= lastFrame ? frame - lastFrame : frame) * double(Clock::StepLength);
  lastFrame = frame;
  if (!WorldMain::IsValid() || !USER::Data()) {
    elapsed += stepped;
    return;
  }
  const double total = USER::Data()->GameTime->TotalTime;
  Record* record = Open();
  if (record) record->PlayedSeconds += stepped;
  if (record && total > lastTotal) {
    record->GameSeconds += total - lastTotal;
    // A night slept through passes in one step, which is no time spent out in it.
    if (IsNight() && total - lastTotal <= kSleptAbove) record->NightSeconds += total - lastTotal;
  }
  elapsed += std::max(stepped, total - lastTotal);
  lastTotal = total;
  if (lastMap != MapID() && !MapID().empty()) {
    lastMap = MapID();
    if (record) std::printf("  %s: into %s\n", record->MissionID.c_str(), lastMap.c_str());
  }
  const auto& teams = CharManager::Inst()->Teams;
  standing.resize(teams.size(), true);
  for (size_t i = 0; i < teams.size(); ++i) {
    const bool up = teams[i] && teams[i]->IsLive();
    if (standing[i] && !up && teams[i] && record) {
      ++record->Falls;
      record->NightFalls += IsNight();
    }
    standing[i] = up || !teams[i];
  }
  const bool over = Fallen();
  if (over && !gameOverSeen && record) ++record->GameOvers;
  gameOverSeen = over;
  // The bounds: whatever the play was doing, it stops here.
  if (runEnds > 0 && elapsed > runEnds) {
    runEnds = tryEnds = 0;
    throw OutOfTime(
        Format("the road ran over its {0:F1} game hours in {1}, {2}", RunSeconds / 3600, timedMission, Where()), true);
  }
  if (tryEnds > 0 && elapsed > tryEnds) {
    tryEnds = 0;
    throw OutOfTime(Format("the try ran over its {0:F1} game min, {1}", TrySeconds / 60, Where()), false);
  }
}

void CampaignBot::RecoverFromGameOver() {
  Release(kFireFinger);
  Release(StickFinger);
  Until([] { return UIWindowManager::IsShow<UIWindowGameOver>(); }, 20, "the game over window never came");
  Idle(1);
  if (USER::Tutorial()->IsAfterFall()) {
    TapOn("UIWindowGameOver/Tutorial/Retry");
  } else {
    TapOn("UIWindowGameOver/Default/Basecamp");
  }
  // The leader staggers into the camp, the screen fades, and the squad stands up round the fire.
  Until(
      [&] {
        // A talk or a page that comes up on the way back (a mission's end, the camp's news) is read first.
        if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) DismissPopups();
        const Ref<WorldMain> world = WorldMain::Inst();
        const Ref<NPC> bunks = FindNPC("2001");
        return world->GameOverState == eGameOverState::None && !world->GoBaseCampCoroutine.IsRunning() && InField() &&
               bunks && bunks->Interaction && bunks->Interaction->IsActiveAndEnabled();
      },
      60, "the squad never stood again after the game over");
  Idle(2);
  DismissPopups();
  // Back in the camp, hurt, or with the night still out there: the bunks first. Those who fell with the leader were
  // left to rest in the camp, and are asked back.
  const bool restingHurt = std::ranges::any_of(USER::Data()->CharList, [](const Shared<UserChar>& saved) {
    return saved && saved->IsUnlock() && saved->TeamSlot == 0 && saved->HP <= 0;
  });
  if (!USER::Tutorial()->IsAfterFall() && (IsNight() || LeaderHealth() < 0.6f || restingHurt)) Sleep();
  Regroup();
}

std::string CampaignBot::AwaitMission(double seconds) {
  // The next one is handed out by a monologue, a call or a place, a little after the last is done.
  for (int left = Math::RoundToInt(seconds / FrameTime); CurrentMission().empty() && left > 0; --left) {
    if (UIWindowManager::IsShow<UIWindowDialogue>() || UIWindowManager::IsShow<UIWindowHelp>()) DismissPopups();
    Step();
    Watch();
  }
  return CurrentMission();
}

std::string CampaignBot::NextToPlay(const std::set<std::string>& played) {
  // A mission taken up on the way (a boss met, a greeting), which is no link of the chain, comes first.
  for (const Shared<UserMission>& mission : USER::Story()->Missions) {
    if (!mission || !mission->Data || !mission->IsProgress() || mission->IsWMission()) continue;
    const std::string& id = mission->Data->MissionID;
    if (id != chain && !played.contains(id) && PlayFor(id)) return id;
  }
  while (!chain.empty() && Done(chain)) chain = MISSION_INFO::Get(chain) ? MISSION_INFO::Get(chain)->NextMissionID : "";
  return chain;
}

bool CampaignBot::PlayRoute(int triesEach) {
  runEnds = elapsed + RunSeconds;
  try {
    const bool finished = PlayMissions(triesEach);
    runEnds = tryEnds = 0;
    return finished;
  } catch (const OutOfTime& out) {
    // Only the whole road's bound comes this far: a try's is met where the try is played.
    runEnds = tryEnds = 0;
    failure = out.what();
    std::printf("%s\n", failure.c_str());
    return false;
  }
}

bool CampaignBot::PlayMissions(int triesEach) {
  std::set<std::string> played;
  for (;;) {
    if (!Running(chain)) AwaitMission(8);
    const std::string id = NextToPlay(played);
    if (id.empty()) return true;  // the last mission is done
    const Play* play = PlayFor(id);
    if (!play || id == StopBefore) {
      routeEnd = id;
      std::printf("route ends before %s\n", id.c_str());
      return true;
    }
    records.push_back({.MissionID = id});
    timedMission = id;
    for (;;) {
      // A fall at the end of the last mission is got over before the next.
      if (Fallen()) RecoverFromGameOver();
      ++records.back().Tries;
      try {
        tryEnds = elapsed + TrySeconds;
        MakeReady();
        (*play)(*this);
        Until([&] { return Done(id); }, 30, id + " was played but is not done");
        tryEnds = 0;
        records.back().Finished = true;
        break;
      } catch (const std::exception& error) {
        tryEnds = 0;
        if (const auto* out = dynamic_cast<const OutOfTime*>(&error); out && out->WholeRun) throw;
        const bool fell = Fallen();
        failure = Format("{0}, try {1}: {2}", id, records.back().Tries, error.what());
        std::printf("%s\n", failure.c_str());
        const std::filesystem::path folder = OutputFolder();
        std::filesystem::create_directories(folder);
        (void)Screenshot().SavePng((folder / Format("{0}-try{1}.png", id, records.back().Tries)).string());
        // Done before the play went wrong (an operation played on after it, say): the fall is got over, and on.
        const bool doneAnyway = Done(id);
        if (records.back().Tries >= triesEach && !doneAnyway) return false;
        if (fell) {
          try {
            RecoverFromGameOver();
          } catch (const std::runtime_error& again) {
            std::printf("%s, getting over the fall: %s\n", id.c_str(), again.what());
            if (++records.back().Tries >= triesEach) return false;
          }
        } else {
          Release(kFireFinger);
          Release(StickFinger);
          CloseWindows();
        }
        if (doneAnyway) {
          records.back().Finished = true;
          break;
        }
      }
    }
    played.insert(id);
    DismissPopups();
  }
}

bool CampaignBot::PlayAside(const std::string& id, const Play& play, int tries) {
  records.push_back({.MissionID = id});
  // Whichever way the aside ends, the mission it was played in keeps the record from here on, and the time the aside
  // took is none of that mission's try.
  struct Reopen {
    CampaignBot& bot;
    double missionLeft;
    ~Reopen() {
      if (bot.records.size() > 1) std::iter_swap(bot.records.end() - 1, bot.records.end() - 2);
      bot.tryEnds = missionLeft > 0 ? bot.elapsed + missionLeft : 0;
    }
  } reopen{*this, tryEnds > 0 ? tryEnds - elapsed : 0};
  while (!Open()->Finished && Open()->Tries < tries) {
    ++Open()->Tries;
    try {
      tryEnds = elapsed + TrySeconds;
      play(*this);
      Open()->Finished = true;
    } catch (const std::exception& error) {
      if (const auto* out = dynamic_cast<const OutOfTime*>(&error); out && out->WholeRun) throw;
      tryEnds = 0;
      std::printf("%s, try %d: %s\n", id.c_str(), Open()->Tries, error.what());
      std::filesystem::create_directories(OutputFolder());
      (void)Screenshot().SavePng((OutputFolder() / Format("{0}-try{1}.png", id, Open()->Tries)).string());
      if (Fallen()) {
        RecoverFromGameOver();
      } else {
        Release(kFireFinger);
        Release(StickFinger);
        CloseWindows();
      }
    }
  }
  return Open()->Finished;
}

std::string CampaignBot::Table() const {
  std::string table = "mission     game min  night min  falls  at night  game overs  tries  played min\n";
  const auto line = [](const Record& r, std::string_view end) {
    return Format("{0,-10}  {1,8:F1}  {2,9:F1}  {3,5}  {4,8}  {5,10}  {6,5}  {7,10:F1}{8}\n", r.MissionID,
                  r.GameSeconds / 60, r.NightSeconds / 60, r.Falls, r.NightFalls, r.GameOvers, r.Tries,
                  r.PlayedSeconds / 60, end);
  };
  Record all{.MissionID = "all"};
  for (const Record& r : records) {
    table += line(r, r.Finished ? "" : "  unfinished");
    all.GameSeconds += r.GameSeconds, all.NightSeconds += r.NightSeconds, all.Falls += r.Falls;
    all.NightFalls += r.NightFalls, all.GameOvers += r.GameOvers, all.Tries += r.Tries;
    all.PlayedSeconds += r.PlayedSeconds;
  }
  table += line(all, "");
  // Of the hours played: a night slept through is skipped, so it counts neither way, and the night's share is what
  // the squad spent out in it.
  const double nightHours = all.NightSeconds / 3600,
               dayHours = std::max(0.0, all.PlayedSeconds - all.NightSeconds) / 3600;
  table += Format("falls an hour: {0:F1} by day, {1:F1} at night\n",
                  dayHours > 0 ? (all.Falls - all.NightFalls) / dayHours : 0.0,
                  nightHours > 0 ? all.NightFalls / nightHours : 0.0);
  if (!routeEnd.empty()) table += "route ends before " + routeEnd + "\n";
  if (!Finished() && !failure.empty()) table += "failed: " + failure + "\n";
  return table;
}
