// A stranger's first hour: from a new profile, the opening, the prologue in the Brambles, the road into the camp, the
// camp's first lessons and the way on to Millbrook, played by one who knows nothing of the road. It follows only what
// the screen shows: the mission line's text, arrow and distance, the marks over what can be used, the names on the
// edges of a zone, the labels of what lies on the ground and the enemies in view. It never names a map, a place, an
// NPC or a mission of its own, and it uses no path grid: it walks on the stick the way the arrow points, and around
// what it sees in the way. Where the arrow leads to nothing that can be done, or a wall stops it where nothing is
// drawn, it fails and says where. (The campaign's bot in tests/campaign knows the road; this does not: it borrows only
// the bot's touches, which name no place: talking on, answering the radio, firing at what is in view, closing
// windows.)

#include "campaign/CampaignBot.h"
#include "data/missions/MissionInfo.h"
#include "data/texts/TextData.h"
#include "engine/gui/GuiImage.h"
#include "engine/gui/GuiLabel.h"
#include "engine/physics/SolidWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Screen.h"
#include "monsters/EnemyChar.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/map/UserSpawn.h"
#include "ui/GateNameDialog.h"
#include "ui/InteractionDialog.h"
#include "ui/UIItemCurrentMission.h"
#include "ui/UIItemRadio.h"
#include "ui/UIPopupGathering.h"
#include "ui/UIWindowWorldMain.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/camp/UIWindowProduction.h"
#include "windows/menu/UIWindowHelp.h"
#include "windows/story/UIWindowDialogue.h"
#include "world/BgItem.h"
#include "world/Building.h"
#include "world/DropItemBox.h"
#include "world/Gate.h"
#include "world/GatheringObject.h"
#include "world/InteractionManager.h"

namespace {

// The mission line as it is read: its words, and, when it points, the way and the distance it gives.
struct Line {
  std::string Name;
  bool Points = false;
  Vec2 Way{0};
  float Metres = 0;
};

// A zone's edge in view: the name on its plate, where its mark lies and the way out it points.
struct Plate {
  std::string Name;
  Vec2 At{0};
  Vec2 Out{0};
  bool Shut = false;
};

// How near the arrow's distance must come for the stranger to look round for what it leads to.
constexpr float kArrived = 2.5f;
// The leader counts as stuck when the stick is pushed and it moves less than this in half a second.
constexpr float kStuckBy = 0.15f;
// A wall that stops the leader must have something drawn within this of the spot before the leader.
constexpr float kDrawnReach = 0.6f;
// The whole road is bounded, as a newcomer's patience is: this many seconds of play.
constexpr double kPatience = 45 * 60;

class StrangersFirstHour : public CampaignBot {
 protected:
  // ---- reading the screen ----

  static Rect2 View() { return Util::GetCameraBounds(Camera::Main()).Flat(); }
  static bool InView(Vec2 p) { return View().Contains(p); }

  // The top line of the mission list: the first shown that is not a world mission's.
  static std::optional<Line> ReadLine() {
    for (const Ref<UIItemCurrentMission>& item : Scene::FindAll<UIItemCurrentMission>()) {
      if (!item || !item->GetNode().IsActiveInTree() || !item->Name || !item->UserData()) continue;
      if (item->Data && item->Data->IsWMissionA) continue;
      Line line{.Name = item->Name->Text};
      if (item->Arrow && item->Arrow->GetNode().IsActiveInTree()) {
        line.Points = true;
        line.Way = Vec2(item->Arrow->GetNode().Rotation() * Vec3(0, 1, 0));
        line.Way = Math::Length(line.Way) > 0 ? Math::Normalize(line.Way) : Vec2(0);
        const std::string& text = item->Distance->Text;
        line.Metres = text.empty() ? 0 : std::stof(text);
      }
      return line;
    }
    return std::nullopt;
  }

  // The edges whose plates are on the screen.
  static std::vector<Plate> PlatesInView() {
    std::vector<Plate> plates;
    for (const Ref<GateNameDialog>& plate : Scene::FindAll<GateNameDialog>()) {
      if (!plate || !plate->GetNode().IsActiveInTree() || plate->Removed || !plate->Owner_Gate) continue;
      const Vec2 mark(plate->Owner_Gate->LinkPos());
      if (!InView(mark)) continue;
      const Vec2 out = Vec2(plate->Arrow->GetNode().Rotation() * Vec3(0, 1, 0));
      plates.push_back({plate->Name->Text, mark, Math::Normalize(out), plate->Lock->GetNode().IsActiveInTree()});
    }
    return plates;
  }

  // The marks over things to use that are on the screen, the mission's blue ones first.
  static std::vector<Ref<InteractionDialog>> MarksInView() {
    std::vector<Ref<InteractionDialog>> marks;
    for (const Ref<InteractionDialog>& mark : Scene::FindAll<InteractionDialog>()) {
      if (mark && mark->GetNode().IsActiveInTree() && !mark->Removed && mark->Owner &&
          InView(Vec2(mark->Owner->Position())))
        marks.push_back(mark);
    }
    std::ranges::stable_partition(marks, [](const Ref<InteractionDialog>& m) { return m->IsMission; });
    return marks;
  }

  // Whether the screen shows something at that spot that a walker would take for a thing in the way: scenery, a
  // building, a person or a facility, a heap, a creature.
  static bool DrawnAt(Vec2 p) {
    const auto covers = [&](SceneNode& node) {
      for (const Ref<SpriteView>& sprite : node.GetAllBelow<SpriteView>()) {
        if (sprite && sprite->GetNode().IsActiveInTree() && sprite->Sprite() &&
            sprite->WorldBounds().Grown(kDrawnReach).Contains(p))
          return true;
      }
      return false;
    };
    const Ref<BgManager> bg = BgManager::Inst();
    for (const auto& list : {std::vector<Ref<Component>>(bg->BgObjs.begin(), bg->BgObjs.end()),
                             std::vector<Ref<Component>>(bg->Buildings.begin(), bg->Buildings.end()),
                             std::vector<Ref<Component>>(bg->Npcs.begin(), bg->Npcs.end()),
                             std::vector<Ref<Component>>(bg->GatheringObjs.begin(), bg->GatheringObjs.end())}) {
      for (const Ref<Component>& thing : list) {
        if (thing && covers(thing->GetNode())) return true;
      }
    }
    for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
      if (c && c.As<EnemyChar>() && covers(c->GetNode())) return true;
    }
    return false;
  }

  // Where a solid that is no one's body stands just ahead of the leader, that way.
  static std::optional<Vec2> WallAhead(Vec2 way) {
    const Vec2 from = LeaderPos() + way * 0.2f;
    for (float reach = 0.4f; reach <= 1.2f; reach += 0.4f) {
      const Ref<Solid> solid = SolidWorld::OverlapCircle(from + way * reach, 0.15f);
      if (!solid) continue;
      bool body = false;
      for (SceneNode* node = &solid->GetNode(); node && !body; node = node->Parent().Get())
        body = node->Get<BaseChar>() != nullptr;
      if (!body) return from + way * reach;
    }
    return std::nullopt;
  }

  // Whether the leader stands at the end of the world: where the camera can go no further, the screen's edge is the
  // zone's.
  static bool AtTheWorldsEnd(Vec2 way) {
    const Rect2 move = BgManager::RECT_MOVE();
    const Vec2 at = LeaderPos();
    return (way.x > 0.5f && at.x > move.Right() - 1.5f) || (way.x < -0.5f && at.x < move.x + 1.5f) ||
           (way.y > 0.5f && at.y > move.Top() - 1.5f) || (way.y < -0.5f && at.y < move.y + 1.5f);
  }

  static Vec2 Turned(Vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
  }

  static const char* WayName(Vec2 way) {
    return way.x > 0.5f ? "east" : way.x < -0.5f ? "west" : way.y > 0.5f ? "north" : "south";
  }

  // Whether a text names a zone: a word of its name that is no article, as "Lantern" of "Lantern Camp".
  static bool TextNames(const std::string& text, const std::string& name) {
    std::istringstream words(name);
    for (std::string word; words >> word;) {
      if (word.size() >= 4 && text.find(word) != std::string::npos) return true;
    }
    return false;
  }

  std::string Says() const { return Format("[{0}] {1}", Math::RoundToInt(Elapsed()), Where()); }
  void Note(const std::string& what) {
    std::printf("  %s: %s\n", Says().c_str(), what.c_str());
    journal.push_back(what);
  }

  // ---- what talks say ----

  // A talk touched on page by page, each page read; what it says of the way is kept for the next walk.
  bool Listen(double seconds = 90) {
    if (!StepUntil([] { return UIWindowManager::IsShow<UIWindowDialogue>(); }, 3)) return false;
    Until(
        [&] {
          if (!UIWindowManager::IsShow<UIWindowDialogue>()) return true;
          // The page as it stands once it has been written out in full.
          for (const std::string& text : GuiProbe::VisibleTexts()) {
            if (text.size() > 20 && !heard.contains(text)) heard.insert(text), Hear(text);
          }
          Tap(Screen::Size() / 2.f);
          Idle(8 * FrameTime);
          return false;
        },
        seconds, "the conversation never ended");
    return true;
  }

  // The ways a line names, in the order it names them: "head east along the track" gives east.
  void Hear(const std::string& text) {
    static const std::pair<const char*, Vec2> kWords[] = {
        {"east", {1, 0}}, {"west", {-1, 0}}, {"north", {0, 1}}, {"south", {0, -1}}};
    std::vector<std::pair<size_t, Vec2>> found;
    std::string lower = text;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [word, way] : kWords) {
      if (const size_t at = lower.find(word); at != std::string::npos) found.emplace_back(at, way);
    }
    if (found.empty()) return;
    std::ranges::sort(found, {}, &std::pair<size_t, Vec2>::first);
    toldWays.clear();
    for (const auto& [at, way] : found) toldWays.push_back(way);
    Note(Format("a talk says the way: \"{0}\"", text.substr(0, 80)));
  }

  void AnswerRadio() {
    const auto radio = GuiProbe::TouchPointOf(UIWindowWorldMain::Inst()->Radio->GetNode().Get<GuiControl>());
    if (!radio) return;
    Tap(*radio);
    Listen();
  }

  // Whatever the game put up that waits on a touch: a talk, read, or a help page, closed.
  void Dismiss() {
    for (int round = 0; round < 20; ++round) {
      if (UIWindowManager::IsShow<UIWindowDialogue>()) {
        Listen();
      } else if (UIWindowManager::IsShow<UIWindowHelp>()) {
        TapOn("UIWindowHelp/Frame/Close");
        Idle(0.3);
      } else {
        return;
      }
    }
  }

  // ---- walking on the stick ----

  // Pushes the stick that way until `done`, around whatever is drawn in the way; a wall with nothing drawn on it, or
  // a way round that never opens, fails the journey where it stands. False when the time ran out first.
  // When `looking`, the walk is only a look round, and a way that never opens just ends it.
  bool Head(const std::function<Vec2()>& way, const std::function<bool()>& done, double seconds, bool looking = false) {
    Until([] { return InField() || Fallen(); }, 60, "the field never came back to the stick");
    const double until = Elapsed() + seconds;
    Press(StickHome(), StickFinger);
    Vec2 last = LeaderPos();
    double lastAt = Elapsed();
    float detour = 0;  // degrees off the way, while going round something
    double detourUntil = 0;
    int detours = 0;
    double held = 0;
    bool finished = false;
    while (Elapsed() < until) {
      if (done()) {
        finished = true;
        break;
      }
      if (!InField()) {
        Release(StickFinger);
        Dismiss();
        Until([] { return InField() || Fallen(); }, 60, "the field never came back");
        if (Fallen()) throw std::runtime_error("the squad fell " + Says());
        Press(StickHome(), StickFinger);
        continue;
      }
      if (EnemiesInView() > 0 && FightBack) {
        Release(StickFinger);
        FightWhatIsInView();
        Press(StickHome(), StickFinger);
        last = LeaderPos(), lastAt = Elapsed();
        continue;
      }
      Vec2 want = way();
      if (Math::Length(want) == 0) break;
      if (Elapsed() < detourUntil) want = Turned(want, detour);
      MoveTo(StickHome() + Math::Normalize(want) * 90.f * GuiCanvas::ScreenScale(), StickFinger);
      Idle(FrameTime);
      if (Elapsed() - lastAt < 0.5) continue;
      const float moved = Math::Distance(LeaderPos(), last);
      last = LeaderPos(), lastAt = Elapsed();
      if (moved >= kStuckBy || Elapsed() < detourUntil) continue;
      if (AtTheWorldsEnd(want)) break;
      // What holds the leader: a solid just ahead is a wall; with none, something else does (a word being said, a
      // crowd of the squad), and the stick is simply held on.
      const std::optional<Vec2> wall = WallAhead(Math::Normalize(want));
      if (!wall) {
        if ((held += 0.5) > 20) throw std::runtime_error("the leader will not move, with nothing in the way " + Says());
        continue;
      }
      held = 0;
      const Vec2 ahead = *wall;
      if (!DrawnAt(ahead)) {
        Release(StickFinger);
        Screenshot("StrangersFirstHour_BareWall");
        throw std::runtime_error(Format("a wall stops the squad at {0} with nothing drawn on it ({1})",
                                        Format("({0:F1}, {1:F1})", ahead.x, ahead.y), Says()));
      }
      // Round it: a little to one side, then the other, then further.
      static constexpr float kTurns[] = {55, -55, 90, -90, 125, -125};
      if (detours >= 12) {
        Release(StickFinger);
        if (looking) return false;
        throw std::runtime_error("the way round what stands in the way never opens " + Says());
      }
      detour = kTurns[detours % 6];
      detourUntil = Elapsed() + 0.8 + 0.3 * (detours / 2);
      ++detours;
    }
    Release(StickFinger);
    return finished;
  }

  // ---- fighting and loot ----

  static int EnemiesInView() {
    int count = 0;
    for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
      const Ref<EnemyChar> e = c.As<EnemyChar>();
      count += e && e->IsLive() && e->IsEnemy() && InView(PosOf(e));
    }
    return count;
  }

  // Fire at what is in view until none is left there, going no further after them than the screen shows.
  void FightWhatIsInView() {
    ChaseWithin = 10;
    FightUntil([] { return EnemiesInView() == 0; }, 180);
    LootInView();
  }

  // What lies labelled on the ground within that reach in view, and the heaps there with their blue mark, walked to
  // on the stick and taken, nearest first, as a player does in passing.
  void LootInView(float reach = 7) {
    std::set<const void*> tried;
    for (int round = 0; round < 12 && InField() && EnemiesInView() == 0; ++round) {
      Ref<DropItemBox> drop;
      for (const Ref<DropItemBox>& box : BgManager::Inst()->DropItems) {
        if (!box || !box->IsActive || tried.contains(box.Get()) || !InView(PosOf(box))) continue;
        const float d = Math::Distance(PosOf(box), LeaderPos());
        if (d < reach && (!drop || d < Math::Distance(PosOf(drop), LeaderPos()))) drop = box;
      }
      Ref<GatheringObject> heap;
      for (const Ref<GatheringObject>& g : BgManager::Inst()->GatheringObjs) {
        if (!g || !g->UserData || g->UserData->Clear || !g->Interaction || tried.contains(g.Get())) continue;
        const float d = Math::Distance(PosOf(g), LeaderPos());
        if (InView(PosOf(g)) && d < reach && (!heap || d < Math::Distance(PosOf(heap), LeaderPos()))) heap = g;
      }
      if (drop) {
        tried.insert(drop.Get());
        const Vec2 at = PosOf(drop);
        Head([&] { return at - LeaderPos(); },
             [&] { return !drop || !drop->IsActive || Math::Distance(at, LeaderPos()) < 0.3f; }, 10, true);
        Idle(0.5);
      } else if (heap) {
        tried.insert(heap.Get());
        const Ref<InteractionObj> use = heap->Interaction;
        const Vec2 at = PosOf(heap);
        if (!Head([&] { return at - LeaderPos(); }, [&] { return InteractionManager::Inst()->NearObj == use; }, 10,
                  true))
          continue;
        Idle(0.1);
        Tap(ActionButton());
        if (StepUntil([] { return *UIPopupGathering::Inst && GuiProbe::Shows(STRING::Get("TXT_TAKE_ALL")); }, 15)) {
          TapOn("UIPopupGathering/TakeAll");
          Idle(0.5);
        }
      } else {
        return;
      }
    }
  }

  // Short of materials: the ground round about looked over, one way and then the others, what lies there taken.
  void LookForMaterials() {
    Note("short of materials: looking round for them");
    for (const Vec2& way : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
      for (int leg = 0; leg < 3; ++leg) {
        Head([&] { return way; }, [] { return false; }, 4, true);
        LootInView(10);
      }
    }
  }

  // ---- what the arrow leads to ----

  // At the arrow's end: the mission's blue mark in view, walked up to and used; its window, if one opens, seen
  // through for what the mission line asks. False when nothing is marked there.
  bool UseWhatIsMarked(const std::string& mission) {
    const auto marks = MarksInView();
    if (marks.empty() || !marks.front()->IsMission) return false;
    const Ref<InteractionDialog> mark = marks.front();
    const Ref<SceneNode> owner = mark->Owner;
    Head([&] { return owner ? Vec2(owner->Position()) - LeaderPos() : Vec2(0); }, [&] { return mark->IsActivated(); },
         20);
    if (!mark->IsActivated()) return false;
    Idle(0.1);
    Tap(ActionButton());
    Idle(0.5);
    Listen(90);
    if (UIWindowManager::IsShow<UIWindowNPCBed>()) SleepHere();
    if (UIWindowManager::IsShow<UIWindowProduction>()) MakeWhatItAsks(mission);
    Dismiss();
    CloseWindows();
    if (std::exchange(shortOfMaterials, false)) LookForMaterials();
    return true;
  }

  // The bunks' window: its own page, and its button.
  void SleepHere() {
    TapOn("Menu/NPC");
    Idle(0.2);
    TapOn("Info/Foot/Action");
    Until([] { return !UIWindowManager::IsShow<UIWindowNPCBed>(); }, 10, "the bunks would not let the squad sleep");
    Until([] { return InField() && USER::Data()->GameTime->IsDay(); }, 120, "the morning never came");
  }

  // The workshop's window: each of its lists looked through for the thing the mission line names, which is made.
  void MakeWhatItAsks(const std::string& mission) {
    // What is to be made: the words before where ("Craft a weapon light" of "... at the workshop").
    const std::string thing = mission.substr(0, mission.find(" at "));
    for (int tab = 0; tab < 8; ++tab) {
      for (const std::string& text : GuiProbe::VisibleTexts()) {
        if (text.size() < 4 || !TextContainsWords(thing, text)) continue;
        TapOn(text);
        Idle(0.2);
        // The recipe's panel says so when the squad is short of what it takes.
        if (GuiProbe::Shows(STRING::Get("TXT_NOT_ENOUGHT_MAT"))) {
          shortOfMaterials = true;
          return;
        }
        TapOn("Info/Foot/Action");
        Idle(1);
        return;
      }
      // The next list: the tabs are the texts ending in a count, "Parts (3)".
      std::vector<std::string> tabs;
      for (const std::string& text : GuiProbe::VisibleTexts()) {
        if (text.ends_with(")") && text.find(" (") != std::string::npos) tabs.push_back(text);
      }
      if (tab >= std::ssize(tabs)) break;
      TapOn(tabs[static_cast<size_t>(tab)]);
      Idle(0.2);
    }
    throw std::runtime_error(Format("the workshop shows nothing that \"{0}\" asks for", mission));
  }

  // Whether the mission's words hold that name, in any case ("Craft a weapon light" holds "Weapon Light").
  static bool TextContainsWords(const std::string& mission, const std::string& name) {
    const auto lower = [](std::string s) {
      std::ranges::transform(s, s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return s;
    };
    return lower(mission).find(lower(name)) != std::string::npos;
  }

  // ---- zones ----

  // Through the edge whose plate names a zone that the mission line names: the plate in view walked to, or else the
  // zone walked through, one way and then the next, until such a plate comes into view.
  void GoWhereTheLineSays(const std::string& mission) {
    const std::string from = MapID();
    const auto wanted = [&]() -> std::optional<Plate> {
      for (const Plate& plate : PlatesInView()) {
        if (TextNames(mission, plate.Name)) return plate;
      }
      return std::nullopt;
    };
    // The ways a talk named first, then the others; at the end of each, along the edge one way and the other.
    std::vector<Vec2> ways = toldWays;
    for (const Vec2& way : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
      if (std::ranges::find(ways, way) == ways.end()) ways.push_back(way);
    }
    std::optional<Plate> plate = wanted();
    for (size_t look = 0; !plate && look < ways.size(); ++look) {
      const Vec2 way = ways[look];
      Head([&] { return way; }, [&] { return wanted().has_value(); }, 90, true);
      for (const Vec2& along : {Vec2(-way.y, way.x), Vec2(way.y, -way.x)}) {
        if (wanted()) break;
        Head([&] { return along; }, [&] { return wanted().has_value(); }, 40, true);
      }
      plate = wanted();
      Note(Format("looked {0}: {1} edges in view", WayName(way), PlatesInView().size()));
    }
    if (!plate) {
      Screenshot("StrangersFirstHour_NoWayOut");
      throw std::runtime_error(Format("no edge in view names a zone of \"{0}\" {1}", mission, Says()));
    }
    WalkOutOver(*plate);
  }

  // Over the edge's mark and out along its arrow, into the zone its plate names.
  void WalkOutOver(const Plate& plate) {
    const std::string from = MapID();
    if (plate.Shut) throw std::runtime_error(Format("the way to {0} is shut {1}", plate.Name, Says()));
    Note("to the edge marked " + plate.Name);
    const Vec2 mark = plate.At, out = plate.Out;
    Head([&] { return mark - LeaderPos(); }, [&] { return Math::Distance(LeaderPos(), mark) < 0.6f; }, 60);
    Head([&] { return out; }, [&] { return MapID() != from; }, 20);
    Until([&] { return MapID() != from && InField(); }, 30, "walking out over the mark " + plate.Name + " led nowhere");
    Note("arrived: " + GateNameDialog::NameOf(MapID()));
    Idle(1);
  }

  // ---- the road ----

  // One step of the road: read the line, and do what it says.
  void PlayLine() {
    Dismiss();
    AnswerRadio();
    const std::optional<Line> line = ReadLine();
    if (!line) {
      // Nothing to go by yet: a newcomer tries the stick, one way and then another, until the line speaks.
      static const Vec2 kTries[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
      const Vec2 way = kTries[tries++ % 4];
      Head([&] { return way; }, [] { return ReadLine().has_value(); }, 3, true);
      return;
    }
    if (line->Name != lastLine) Note("the mission line reads \"" + line->Name + "\"");
    lastLine = line->Name;
    if (!line->Points) return GoWhereTheLineSays(line->Name);
    // Along the arrow, until its distance is short or the line changes.
    Head(
        [] {
          const auto now = ReadLine();
          return now && now->Points ? now->Way : Vec2(0);
        },
        [&] {
          const auto now = ReadLine();
          return !now || now->Name != line->Name || !now->Points || now->Metres <= kArrived;
        },
        240);
    const auto now = ReadLine();
    if (!now || now->Name != line->Name) return;
    if (now->Points && now->Metres > kArrived) {
      throw std::runtime_error(
          Format("the arrow of \"{0}\" never led there: {1:F0} m to go {2}", line->Name, now->Metres, Says()));
    }
    // The arrow led to a zone's edge, on the way to the zone the line names: out over its mark.
    for (const Plate& plate : PlatesInView()) {
      if (Math::Distance(LeaderPos(), plate.At) <= kArrived + 1) return WalkOutOver(plate);
    }
    LootInView();
    if (UseWhatIsMarked(line->Name)) return;
    // Nothing to use: what is to be done here is fought, and is in view, or the arrow led nowhere.
    if (EnemiesInView() > 0) return FightWhatIsInView();
    Idle(3);
    if (EnemiesInView() > 0) return FightWhatIsInView();
    const auto after = ReadLine();
    if (after && after->Name == line->Name) {
      Screenshot("StrangersFirstHour_ArrowToNothing");
      throw std::runtime_error(Format("the arrow of \"{0}\" leads to nothing to use or fight {1}", line->Name, Says()));
    }
  }

  std::vector<std::string> journal;
  std::string lastLine;
  int tries = 0;
  bool shortOfMaterials = false;
  std::set<std::string> heard;  // the pages of talk read
  std::vector<Vec2> toldWays;   // the ways that the last talk to name any named
};

// From the first screen of a new profile until the first of the crew has joined the squad, in Millbrook: what the
// screen shows as a second squad card.
TEST_F(StrangersFirstHour, FollowsTheScreenFromTheOpeningUntilTheFirstOfTheCrewJoins) {
  TrySeconds = RunSeconds = kPatience;
  StartGame();
  const auto joined = [] { return std::ssize(USER::GetTeams()) >= 2; };
  try {
    for (int steps = 0; !joined() && Elapsed() < kPatience && steps < 200; ++steps) PlayLine();
  } catch (const std::exception& error) {
    Screenshot("StrangersFirstHour_Stuck");
    FAIL() << error.what() << "\nthe road so far: " << Strings::Join(journal, "; ");
  }
  ASSERT_TRUE(joined()) << "nobody joined in " << Math::RoundToInt(Elapsed()) << " s " << Says()
                        << "\nthe road so far: " << Strings::Join(journal, "; ");
  std::printf("  the stranger's road took %d s of play\n", Math::RoundToInt(Elapsed()));
  Screenshot("StrangersFirstHour_CrewJoined");
}

}  // namespace
