/*
 * Brings monsters into the world and runs the night and hunter spawns as routines. SpawnMob
 * creates the character and starts its entrance; SpawnRealtimeMob adds a saved record and a
 * minimap mark, and the delayed, night and hunter spawns all go through it. UpdateNightSpawn and
 * UpdateHunterSpawn first stop their running routine and start another only where the map's zone
 * allows it, so calling them again replaces a routine and does not add a second.
 */
#include "world/SpawnManager.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/maps/NightSpawnInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "engine/nav/NavGrid.h"
#include "engine/render/Camera.h"
#include "foundation/Util.Random.h"
#include "foundation/Util.Screen.h"
#include "monsters/Droppod.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/GameUtil.World.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(SpawnManager);

namespace {

constexpr float kFadeIn = 2;  // seconds
constexpr float kWarningFadeIn = 0.5f;
constexpr float kWarningTime = 1.5f;  // the marker before a monster let out of a door
constexpr float kSpawnMix = 0.1f;
constexpr float kNightViewScale = 1.5f;  // night creatures come from just beyond the view
constexpr int kNightSpawnTries = 6;
constexpr float kHunterDelay = 10;
constexpr float kHunterMin = 4, kHunterMax = 6;
constexpr float kHunterWarning = 3;
constexpr float kFirstHunterMonologue = 7;

const std::string kWarningEffect = "WARNING1";

// A player without a GameTime yet counts as being in daytime.
bool IsNightNow() { return USER::Data()->GameTime && USER::Data()->GameTime->IsNight(); }

bool CanReachSquad(Vec3 point) {
  const Ref<NavGrid> grid = NavGrid::Current();
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  // A map with no walking grid (none is laid out) lets them come anywhere.
  if (!grid || grid->Cells().Width() == 0 || !leader) return true;
  return grid->CanReach(Vec2(leader->GetNode().Position()), Vec2(point));
}

}  // namespace

void SpawnManager::Describe(Schema<SpawnManager>& schema) { schema.Inherit<Component>(); }

// Only an EnemyChar gets a map icon and an entrance; anything else, null included, is returned as
// it came. An entrance that runs to its end leaves IsUpdate true, whatever isUpdate was.
Ref<BaseChar> SpawnManager::SpawnMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate,
                                     eSpawnEffectType spawnEffectType) {
  const Ref<BaseChar> c = GameUtil::CreateMob(mobID, level, pos, isUpdate);
  if (const auto enemy = c.As<EnemyChar>()) {
    enemy->UpdateMapIcon();
    Inst()->StartRoutine(Inst()->_PlaySpawn(enemy, spawnEffectType));
  }
  return c;
}

Ref<BaseChar> SpawnManager::SpawnRealtimeMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate,
                                             eSpawnEffectType spawnEffectType) {
  const Ref<BaseChar> c = SpawnMob(mobID, level, pos, isUpdate, spawnEffectType);
  const auto enemy = c.As<EnemyChar>();
  if (!enemy) return c;
  // The record is filed under the current map at the position asked for.
  enemy->SetUserData(USER::Data()->World->AddRealtimeMob(BgManager::CurMapID(), mobID, Vec2(pos)));
  // One still held by its appearance is not accepted here; it gets its mark once it acts.
  const auto hud = UIWindowWorldMain::Inst();
  // The mark needs a HUD with a minimap, and an enemy that has none yet, so that it is not marked
  // twice.
  if (hud && hud->Minimap && !GameUtil::HasMapIcon(enemy) && CharManager::Inst()->CheckMapIconMonster(enemy))
    hud->Minimap->AddIcon(enemy);
  return c;
}

void SpawnManager::SpawnDelayMob(const std::string& mobID, int level, Vec3 pos, bool isUpdate, float delay,
                                 eSpawnEffectType spawnEffectType) {
  Inst()->StartRoutine(_SpawnDelayMob(mobID, level, pos, isUpdate, delay, spawnEffectType));
}

// Takes the id by value: the routine may outlast the caller's string while it waits, and a
// reference would dangle.
Routine SpawnManager::_SpawnDelayMob(std::string mobID, int level, Vec3 pos, bool isUpdate, float delay,
                                     eSpawnEffectType spawnEffectType) {
  if (delay > 0) co_await Seconds{delay};
  SpawnRealtimeMob(mobID, level, pos, isUpdate, spawnEffectType);
}

void SpawnManager::DespawnMob(Ref<BaseChar> c, float delay) { CharManager::DeleteChar(c, delay); }

Routine SpawnManager::_PlaySpawn(Ref<EnemyChar> enemy, eSpawnEffectType effect) {
  // The monster may be pooled while it appears: a handle of this life only.
  const LifeRef<EnemyChar> mob(enemy);
  // Lets the monster act. Callers must have checked mob since their last wait, because it is
  // dereferenced here without a test.
  const auto done = [&] {
    mob->IsUpdate = true;
    mob->IsSpawning = false;
  };
  // Held from here until done(); the branches differ in how long that takes.
  mob->IsUpdate = false;
  mob->IsSpawning = true;
  const bool hasClip = mob->HasAnimClip(eAnimClipType::Spawn);
  switch (effect) {
    case eSpawnEffectType::None:
      done();
      break;
    case eSpawnEffectType::Fade:
      mob->Fade(0, 1, kFadeIn);
      // The monster is released at once and acts while the two-second fade is still running.
      done();
      break;
    case eSpawnEffectType::CharAnim:
      // Without a spawn clip there is nothing to play or wait for, so this falls back to the plain
      // fade.
      if (!hasClip) {
        mob->Fade(0, 1, kFadeIn);
        done();
        break;
      }
      mob->PlayOnce(eAnimClipType::Spawn, mob->AnimTrackPlay2(), kSpawnMix, 0);
      co_await Seconds{mob->GetClipLength(eAnimClipType::Spawn)};
      // Each wait may outlast the monster's life, so the handle is tested again before it is used.
      if (!mob) co_return;
      done();
      break;
    case eSpawnEffectType::WARNING: {
      // Invisible and without its dialog while the marker stands in its place for 1.5 seconds.
      mob->SetAlpha(0);
      mob->SetActiveDialog(false);
      PlayEffect::Create(kWarningEffect, kWarningTime, mob->GetNode().Position(), 1);
      co_await Seconds{kWarningTime};
      if (!mob) co_return;
      if (hasClip) {
        mob->PlayOnce(eAnimClipType::Spawn, mob->AnimTrackPlay2(), 0, 0);
        // Alpha stays 0 until the end of the frame in which the clip starts, so the monster is not
        // seen in the pose it had before.
        co_await EndOfFrame{};
        if (!mob) co_return;
        mob->SetAlpha(1);
        co_await Seconds{mob->GetClipLength(eAnimClipType::Spawn)};
        if (!mob) co_return;
        mob->SetActiveDialog(true);
        done();
      } else {
        const Ref<EnemyChar> shown = mob.Get();
        // The dialog comes back through the callback given to Fade, while done() below lets the
        // monster act straight away.
        mob->Fade(0, 1, kWarningFadeIn, {shown, [shown] { shown->SetActiveDialog(true); }});
        done();
      }
      break;
    }
  }
}

int SpawnManager::GetNightSpawnCount() {
  // Taken from the saved world data of the current map, not from the characters standing on it.
  return static_cast<int>(USER::Data()->World->GetNightSpawnMobs(BgManager::CurMapID()).size());
}

void SpawnManager::UpdateNightSpawn() {
  // Stopped before any condition is looked at, so by day or inside a building no routine is left
  // running.
  NightSpawnRoutine.Stop();
  NightSpawnRoutine = {};
  if (!IsNightNow() || BgManager::IsInside() || !BgManager::IsValid()) return;
  const Shared<const ZoneInfo> zone = BgManager::Inst()->ZoneData;
  if (!zone || !NIGHT_SPAWN_INFO::Valid(zone->NightSpawnID)) return;
  NightSpawnOrder = 1;
  CharManager::Inst()->UpdateNightSpawned_WD();
  NightSpawnRoutine =
      StartRoutine(_StartNightSpawn(zone->NightSpawnID, zone->NightSpawnMax, zone->NightSpawnFrequency));
}

// Adds at most one creature a turn, then waits, whether or not one was added. The hour is checked
// between turns, so the routine ends by itself after the first wait that outlasts the night.
Routine SpawnManager::_StartNightSpawn(std::string spawnID, int max, float frequency) {
  while (IsNightNow()) {
    const bool loading = WorldMain::IsValid() && WorldMain::Inst()->IsLoading;
    // A full map or a loading screen skips the turn but does not end the routine, so places that
    // come free are filled later in the night.
    if (GetNightSpawnCount() < max && !loading) {
      const Box3 view = Util::GetCameraBounds(Camera::Main(), kNightViewScale, kNightViewScale);
      const Vec3 center = view.center;
      // Only where the squad can be walked to: a creature dropped in the strip behind an edge's thicket would
      // stand there all night, out of the fight and holding a place of the night's number.
      Vec3 point;
      bool reachable = false;
      for (int tries = 0; tries < kNightSpawnTries && !reachable; ++tries) {
        // A view 20 units wide is widened to 30, which gives a radius of 15, while the real view
        // ends 10 from its centre.
        point = center + Util::RandCirclePos(view.size.x / 2);
        point = GameUtil::AdjustPos(ToVec3(BgManager::GetValidPoint(Vec2(point))), *BaseChar::SpawnRect);
        // Tested on the corrected point, since both corrections may move it away from the one
        // drawn.
        reachable = CanReachSquad(point);
      }
      const std::string mobID = NIGHT_SPAWN_INFO::Rand(spawnID, NightSpawnOrder);
      // Six unreachable points and an id without a row end alike: nothing comes this turn, and the
      // next one tries afresh.
      if (const auto row = reachable ? MONSTER_INFO::Get(mobID) : nullptr) {
        const Ref<BaseChar> c = SpawnRealtimeMob(mobID, row->Lv, point, true, eSpawnEffectType::CharAnim);
        if (c) {
          c->SetPos(GameUtil::AdjustPos(c->GetNode().Position(), *BaseChar::SpawnRect));
          // Sent straight at the squad member nearest to the spawn point; with none it stays out
          // of battle.
          if (const Ref<BaseChar> near = CharManager::Inst()->GetNearTeamChar(point)) c->StartBattle(near);
          if (const auto enemy = c.As<EnemyChar>(); enemy && enemy->UserData) enemy->UserData->IsNight = true;
        }
      }
    }
    // A frequency of 0 would spin within one frame.
    co_await Seconds{std::max(frequency, 0.f)};
  }
}

void SpawnManager::UpdateHunterSpawn() {
  HunterRoutine.Stop();
  HunterRoutine = {};
  const Shared<UserWorld> world = USER::Data()->World;
  if (!world->EnableHunter || BgManager::IsInside() || !BgManager::IsValid()) return;
  const Shared<const ZoneInfo> zone = BgManager::Inst()->ZoneData;
  // One hunter for each map: a map already recorded by AddSpawnHunter starts no routine.
  if (zone && zone->HunterSpawn && MONSTER_INFO::Valid(zone->HunterID) &&
      !world->HasSpawnedHunter(BgManager::CurMapID()))
    HunterRoutine = StartRoutine(_StartNightHunterSpawn(zone->HunterID, kHunterDelay));
}

Routine SpawnManager::_StartNightHunterSpawn(std::string hunterID, float delay) {
  // Remembered at the start, both to notice that the squad has left during the delay and to file
  // the hunter under the right map.
  const std::string mapID = BgManager::CurMapID();
  if (delay > 0) co_await Seconds{delay};
  if (BgManager::CurMapID() != mapID) co_return;

  // Measured from where the leader stands after the delay: between 4 and 6 units is drawn as the
  // radius.
  Vec3 point = CharManager::LeaderPos() + Util::RandCirclePos(Rng::Float(kHunterMin, kHunterMax));
  point = GameUtil::AdjustPos(point, *BaseChar::SpawnRect);
  MissionManager::Inst()->ShowMonologue("H0001");
  SoundManager::PlaySound("S_Hunter_Spawn_1", point, 1);
  PlayEffect::Create(kWarningEffect, kHunterWarning, point, 1);
  co_await Seconds{kHunterWarning};

  // The pod may be pooled by a zone change while it falls; the routine ends with it.
  const LifeRef<Droppod> pod(Droppod::Create(point));
  if (pod) {
    const RoutineHandle drop = pod->StartRoutine(pod->_Drop());
    // The falling is a routine of the pod's own, so this one has to watch for its end.
    co_await Until{[drop] { return !drop.IsRunning(); }};
    // Leaves before the hunter is recorded, so the map can still receive one later. If no pod was
    // made at all, the hunter comes without it.
    if (!pod) co_return;
  }
  USER::Data()->World->AddSpawnHunter(mapID);
  // The hunter has just been added, so the first one gives a count of 1 and the longer monologue;
  // from the second on it is H0003.
  if (USER::Data()->World->GetSpawnedHunterCount() < 2)
    MissionManager::Inst()->ShowMonologue("H0002", kFirstHunterMonologue, true);
  else
    MissionManager::Inst()->ShowMonologue("H0003");
  // With no entrance effect the hunter is free to act without a wait, before the pod has opened.
  SpawnRealtimeMob(hunterID, MONSTER_INFO::GetLv(hunterID), point, true, eSpawnEffectType::None);
  if (pod) {
    const RoutineHandle open = pod->StartRoutine(pod->_Open());
    co_await Until{[open] { return !open.IsRunning(); }};
  }
}
