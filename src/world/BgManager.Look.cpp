/*
 * Runs a zone that is already laid out: it finds and refreshes NPCs, rescans the path grid, and
 * drives the night sheet, weather, sound and the world map's picture. Day and night are one
 * routine, held in CoroutineDayNight and restarted by UpdateDayNight; it waits on the saved clock,
 * gives the warnings and ends in FadeLight. For the picture, MakeScreenShot sets ForceShow, which
 * keeps the whole map switched on until _MakeScreenShot has finished at the end of the frame.
 */
#include "world/BgManager.h"

#include "combat/BaseChar.h"
#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "combat/body/CharPathfinder.h"
#include "data/maps/ZoneInfo.h"
#include "data/npcs/NPCInfo.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Solid.h"
#include "engine/render/Camera.h"
#include "engine/render/FillView.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteView.h"
#include "foundation/Util.Drawing.h"
#include "monsters/EnemyChar.h"
#include "monsters/NPC.h"
#include "monsters/Survivor.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "presentation/sound/SoundAMB.h"
#include "presentation/sound/SoundBGM.h"
#include "presentation/sound/SoundManager.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowWorldMain.h"
#include "world/GameTimeManager.h"
#include "world/GameUtil.World.h"
#include "world/MapData.h"
#include "world/WeatherEffects.h"
#include "world/WorldMain.h"

namespace {

// The alpha bytes match the constants below: 0x99 is 153 / 255 = 0.6 and 0x59 is 89 / 255, about
// 0.35. Change them together, or the sheet will jump when FadeLight takes over from
// BeforeDayNight.
const Rgba kNightBlack = *Rgba::Parse("#00000099");
const Rgba kNightGreen = *Rgba::Parse("#7FAE7259");
const Rgba kGreen = *Rgba::Parse("#7FAE72");
constexpr float kNightAlpha = 0.6f, kNightVisionAlpha = 0.35f;
// The warnings come this many seconds before nightfall, and the sheet fades over the last minute of either phase.
constexpr double kFirstWarning = 120, kFade = 60;

bool NightVisionClear() {
  return GameUtil::IsActiveNightVision() && !(WorldMain::IsValid() && WorldMain::Inst()->IsEvent);
}

Shared<UserGameTime> SavedTime() { return USER::Data() ? USER::Data()->GameTime : nullptr; }

bool Shown(const std::string& monologueID) {
  return USER::Data() &&
         std::ranges::find(USER::Data()->MonologueList, monologueID) != USER::Data()->MonologueList.end();
}

void Warn(const std::string& first, const std::string& later) {
  // The first text is used until its ID stands in the player's MonologueList, and the later one
  // from then on.
  MissionManager::Inst()->ShowMonologue(Shown(first) ? later : first);
}

void StopMusic() {
  if (SoundManager::IsValid() && SoundManager::Inst()->BGM) SoundManager::Inst()->BGM->Stop();
}

void RefreshLights() {
  if (CharManager::IsValid()) CharManager::Inst()->UpdateTeamLight();
}

}  // namespace

// NPCs

Ref<NPC> BgManager::GetNPC(std::string_view npcID) {
  if (!IsValid()) return nullptr;
  for (const Ref<NPC>& npc : Inst()->Npcs) {
    if (npc && npc->Data && npc->Data->NPCID == npcID) return npc;
  }
  return nullptr;
}

std::vector<Ref<NPC>> BgManager::GetNPCList(const std::vector<std::string>& npcIDs) {
  std::vector<Ref<NPC>> found;
  if (!IsValid()) return found;
  for (const Ref<NPC>& npc : Inst()->Npcs) {
    // The result follows the order of Npcs, not that of the IDs asked for, and an ID given twice
    // does not list an NPC twice.
    if (npc && npc->Data && std::ranges::find(npcIDs, npc->Data->NPCID) != npcIDs.end()) found.push_back(npc);
  }
  return found;
}

std::vector<Ref<NPC>> BgManager::GetNPCByTarget(std::string_view upgradeTarget) {
  std::vector<Ref<NPC>> found;
  if (!IsValid()) return found;
  for (const Ref<NPC>& npc : Inst()->Npcs) {
    if (npc && npc->Data && npc->Data->UpgradeTarget == upgradeTarget) found.push_back(npc);
  }
  return found;
}

void BgManager::UpdateMissionNPC() {
  // The survivors stand among the characters, whatever map holds them.
  if (CharManager::IsValid()) {
    // The loop runs over a copy, so UpdateMission may change the character list. It comes before
    // the IsValid test because survivors need no BgManager.
    for (const Ref<BaseChar>& c : std::vector(CharManager::Inst()->CharList)) {
      if (const Ref<Survivor> survivor = c.As<Survivor>()) survivor->UpdateMission();
    }
  }
  if (!IsValid()) return;
  const std::vector<std::string> wanted = USER::GetMissionNPCList();
  for (const Ref<NPC>& npc : std::vector(Inst()->Npcs)) {
    if (npc) npc->SetMission(std::ranges::find(wanted, npc->GetNPCID()) != wanted.end());
  }
}

void BgManager::UpdateNPC(const std::string& npcID, bool allUpdate) {
  // An unknown ID ends the call here, even when allUpdate is set.
  const Ref<NPC> npc = GetNPC(npcID);
  if (!npc) return;
  if (allUpdate) {
    for (const Ref<NPC>& each : std::vector(Inst()->Npcs)) {
      if (each) each->UpdateResource();
    }
  } else {
    npc->UpdateResource();
  }
  // With allUpdate every NPC is refreshed, but only the area of the named one is scanned again.
  Inst()->StartRoutine(Inst()->_ScanArea(npc));
}

// Rescans the grid under one NPC. A physics step passes before its colliders are gathered and
// another before their bounds are read; the NPC or a collider may be gone after either wait, hence
// the repeated null tests.
Routine BgManager::_ScanArea(Ref<NPC> npc) {
  if (!npc) co_return;
  co_await PhysicsStep{};
  if (!npc) co_return;
  std::vector<Ref<Solid>> colliders = npc->GetNode().GetAllBelow<Solid>();
  if (colliders.empty()) co_return;
  co_await PhysicsStep{};
  std::optional<Rect2> box;
  for (const Ref<Solid>& collider : colliders) {
    if (!collider) continue;
    const Rect2 bounds = collider->Bounds();
    // Grows the box to hold every collider: (0,0)-(2,1) and (1,-1)-(3,2) give (0,-1)-(3,2). If no
    // collider is left the box stays empty and nothing is scanned.
    box = box ? Rect2::Between(glm::min(box->Min(), bounds.Min()), glm::max(box->Max(), bounds.Max())) : bounds;
  }
  if (box && Pathfinder) Pathfinder->Scan(*box);
  if (!npc || !CharManager::IsValid()) co_return;
  for (const Ref<TeamChar>& member : std::vector(CharManager::Inst()->Teams)) {
    // Tested after the scan, so that IsOverlap answers for the new grid; a member it reports is
    // put at the NPC's own position.
    if (member && member->Pathfinder && member->Pathfinder->IsOverlap()) member->SetPos(npc->GetNode().Position());
  }
}

void BgManager::SpawnNPC(const std::string& npcID) {
  if (!IsValid() || !Inst()->CurMapData) return;
  BgManager& self = *Inst();
  for (const ZoneNpcSpawnData& spawn : self.CurMapData->SpawnNpcs) {
    // The loop does not stop at the first match: an ID may have several records, each with its own
    // story condition.
    if (spawn.ID != npcID || !spawn.ConfirmSpawn(USER::GetStoryStepState(spawn.StoryStepID))) continue;
    const Ref<NPC> npc = NPC::Create(spawn.ID, spawn.Pos(), spawn.Flip());
    if (!npc) continue;
    if (std::ranges::find(self.Npcs, npc) == self.Npcs.end()) self.Npcs.push_back(npc);
    if (const Ref<UIWindowWorldMain> window = UIWindowWorldMain::Inst(); window && window->Minimap) {
      window->Minimap->AddIcon(npc);
    }
  }
}

void BgManager::RemoveNPC(const std::string& npcID) {
  if (!IsValid()) return;
  // GetNPCList returns a separate list, so erasing from Npcs does not disturb this loop.
  for (const Ref<NPC>& npc : GetNPCList({npcID})) {
    std::erase(Inst()->Npcs, npc);
    if (npc) npc->Remove();
  }
}

// The path grid

void BgManager::ScanPathfinder() {
  if (Pathfinder) {
    // A room much smaller than four nodes, or a node size of 0, would give no grid or a negative one.
    const float node = PathFinderNodeSize > 0 ? PathFinderNodeSize : 1;
    // The grid is four nodes smaller than the room and shares its centre, which leaves two nodes
    // free at each side. A width of 20 with nodes of 0.5 gives 40 - 4 = 36 columns.
    const int columns = std::max(Math::CeilToInt(BgMoveRect.width / node) - 4, 1);
    const int rows = std::max(Math::CeilToInt(BgMoveRect.height / node) - 4, 1);
    Pathfinder->Center = BgMoveRect.Center();
    Pathfinder->Resize(columns, rows, node);
    Pathfinder->Scan();
  }
  // Runs after the scan, and also when there is no Pathfinder.
  EscapeObjs();
}

void BgManager::UpdateGraphs(Ref<Solid> collider) {
  if (!collider || !IsValid() || !Inst()->Pathfinder) return;
  Inst()->Pathfinder->Scan(collider->Bounds());
}

// Day and night

bool BgManager::IsDay() {
  // Indoors the map's own Day setting decides and the clock is ignored. Outdoors, having no saved
  // time counts as day.
  if (IsInside()) return Inst()->CurMapData->Day;
  const Shared<UserGameTime> time = SavedTime();
  return !time || time->IsDay();
}

void BgManager::UpdateDayNight() {
  if (!IsValid()) return;
  BgManager& self = *Inst();
  // The running routine is stopped first, since two of them would both write the light's colour
  // and repeat the warnings.
  self.CoroutineDayNight.Stop();
  self.CoroutineDayNight = {};
  if (const Shared<UserGameTime> time = SavedTime())
    self.CoroutineDayNight = self.StartRoutine(self._UpdateDayNight(time));
}

// Sets the sheet as it should look before any fade: off indoors, clear by day, full strength at
// night. FadeLight then starts from its own colour and alpha.
void BgManager::BeforeDayNight() {
  if (!LightRenderer) return;
  if (IsInside()) return LightRenderer->GetNode().SetActive(false);
  LightRenderer->GetNode().SetActive(true);
  if (IsDay()) {
    LightRenderer->Color.a = 0;
    return;
  }
  LightRenderer->Color = NightVisionClear() ? kNightGreen : kNightBlack;
  RefreshLights();
}

Routine BgManager::_UpdateDayNight(Shared<UserGameTime> gt) {
  BeforeDayNight();
  const bool day = gt->IsDay();
  if (day) {
    // Each wait and its warning are skipped if the routine starts too late for them. Started with
    // 90 seconds of day left, it passes over the first warning, waits until 60 and gives the
    // second.
    if (gt->RemainTime > kFirstWarning) {
      co_await Until{[gt] { return gt->RemainTime <= kFirstWarning; }};
      Warn("SP0003", "SP0005");
    }
    if (gt->RemainTime > kFade) {
      co_await Until{[gt] { return gt->RemainTime <= kFade; }};
      Warn("SP0004", "SP0006");
    }
    RefreshLights();
  } else if (gt->RemainTime > kFade) {
    co_await Until{[gt] { return gt->RemainTime <= kFade; }};
  }
  // This is about 60 after a wait, or less if the routine began within the last minute. FadeLight
  // divides by it, so 0 must not get through.
  const float left = static_cast<float>(gt->RemainTime);
  if (!IsInside() && left > 0 && LightRenderer) co_await FadeLight(day, left);
  CoroutineDayNight = {};
}

// Brings the sheet in at the end of the day and takes it away at the end of the night, over the
// duration given.
Routine BgManager::FadeLight(bool isDay, float duration) {
  const bool nightVision = NightVisionClear();
  const float night = nightVision ? kNightVisionAlpha : kNightAlpha;
  Rgba color = nightVision ? kGreen : Rgba{0, 0, 0, 1};
  color.a = isDay ? 0 : night;
  LightRenderer->Color = color;
  // A night joined late starts where its fade would already be: with 30 seconds left, 0.6 * 30 /
  // 60 = 0.3. By day the fade starts at 0 whatever time is left, so a late start only makes it
  // steeper.
  const float from = isDay ? 0 : night * duration / static_cast<float>(kFade);
  const float to = isDay ? night : 0;
  const float end = *GameTimeManager::time + duration;
  // The light is tested again each frame, as it may go away while the routine waits.
  while (LightRenderer) {
    const float now = *GameTimeManager::time;
    if (end <= now) {
      LightRenderer->Color.a = to;
      co_return;
    }
    // At the end of a day with 60 seconds to fade and 15 left, alpha is 0.6 * (1 - 15 / 60) =
    // 0.45. At night from is larger than to, so the bounds are sorted for std::clamp, which needs
    // the lower one first.
    const float alpha = from + (to - from) * (1 - (end - now) / duration);
    LightRenderer->Color.a = std::clamp(alpha, std::min(from, to), std::max(from, to));
    co_await NextFrame{};
  }
}

void BgManager::UpdateWeather() {
  if (!IsValid() || !USER::Data()) return;
  const std::string weatherID = WeatherID();
  // Without a weather ID, or a saved weather for it, the present effects stay as they are.
  if (weatherID.empty()) return;
  if (const Shared<UserWeather> weather = USER::Data()->World->GetWeather(weatherID)) {
    if (WeatherEffects::IsValid()) WeatherEffects::Inst()->Set(weather->Type, !IsInside(), false);
  }
}

// Music and ambience

void BgManager::LoadBGM() {
  // Must be cleared before PlayBGM, which outdoors starts the zone's music only while the count is
  // 0.
  PlayBGMCount = 0;
  PlayBGM(true);
  const Shared<UserGameTime> time = SavedTime();
  PlayAMB(ChangedZone, false, !time || time->IsDay());
}

void BgManager::PlayBGM(bool isPlay) {
  if (!ZoneData) return;
  // A boss outranks an elite, and both outrank the camp, the field and the room. With isPlay false
  // neither is considered.
  if (EnemyChar::HasSpawnedBossFlag(eSpawnedBossFlag::Boss) && isPlay) {
    return SoundManager::PlayBGM("S_BGM_Boss", true, 1);
  }
  if (EnemyChar::HasSpawnedBossFlag(eSpawnedBossFlag::Elite) && isPlay) {
    return SoundManager::PlayBGM("S_BGM_Forest_2", true, 1);
  }
  if (ZoneData->IsBaseCamp) return SoundManager::PlayBGM(ZoneData->BGM, true, 1);
  if (!IsInside()) {
    // In the field the music is started once after each LoadBGM; a later call stops it instead,
    // for example when the boss is no longer there.
    if (PlayBGMCount == 0) {
      SoundManager::PlayBGM(ZoneData->BGM, false, 1);
      ++PlayBGMCount;
    } else {
      StopMusic();
    }
    return;
  }
  SoundManager::PlayBGM(ZoneData->BGMIndoor, true, 1);
}

void BgManager::PlayAMB(bool changeZone, bool changeDay, bool isDay) {
  const Ref<SoundAMB> ambience = SoundManager::IsValid() ? SoundManager::Inst()->AMB : nullptr;
  // Stopping comes first, or it would also silence the ambience started below.
  if (changeZone && ambience) ambience->StopAll();
  if (ZoneData) {
    SoundManager::PlayAMB(0, ZONE_INFO::GetAmbient(ZoneData, isDay), IsInside() ? 0.5f : 1, changeDay ? 1 : 0);
  }
  // Slot 0 carries the zone's ambience and slot 1 the rain, so other weather stops slot 1 alone.
  if (WeatherEffects::Cur() != eWeather::Rain) {
    if (ambience) ambience->Stop(1, 0);
    return;
  }
  SoundManager::PlayAMB(1, IsInside() ? "S_Weather_Rain_02" : "S_Weather_Rain_01", 1, 1);
}

// The picture for the world map

std::pair<int, int> BgManager::ScreenShotSize(const Rect2& r) {
  constexpr float kLongSide = 2048;
  // Written as a negated test so that NaN is turned away as well as 0 and negative sizes.
  if (!(r.width > 0) || !(r.height > 0)) return {0, 0};
  // The longer side gets 2048 pixels: 100 by 50 gives 2048 by 1024. A very thin rect can round to
  // 0, as 5000 by 1 does, which the caller must check for.
  if (r.height < r.width) return {2048, Math::RoundToInt(r.height / r.width * kLongSide)};
  return {Math::RoundToInt(r.width / r.height * kLongSide), 2048};
}

// Starts the picture and returns; the callback comes at the end of the frame. If there is no
// camera or no usable size, ForceShow is cleared again and the callback is not called.
void BgManager::MakeScreenShot(bool isFog, Callback<Shared<Texture>> callback) {
  ForceShow = true;
  ScreenShot = nullptr;
  if (!ScreenShotCam) {
    ForceShow = false;
    return;
  }
  ScreenShotCam->Target = nullptr;
  const auto [w, h] = ScreenShotSize(BgCameraRect);
  if (w <= 0 || h <= 0) {
    ForceShow = false;
    return;
  }
  ScreenShotCam->Target = Util::CreateRenderTexture("RT_BgScreenShot", w, h, 16);
  // An orthographic size is half the visible height; the width follows from the target, which has
  // the proportions of BgCameraRect.
  ScreenShotCam->OrthographicSize = BgCameraRect.height * 0.5f;
  ScreenShotCam->LayerMask = Layers::MaskOf("Background") | (isFog ? Layers::MaskOf("BackgroundFog") : 0);
  StartRoutine(_MakeScreenShot(std::move(callback)));
}

Routine BgManager::_MakeScreenShot(Callback<Shared<Texture>> callback) {
  // Drawn once, at the end of the frame in which the whole map has been switched on.
  co_await EndOfFrame{};
  // Camera or target may have gone during the wait. Then there is no callback, but ForceShow is
  // still cleared below, so that EachFrame goes back to testing what is in view.
  if (ScreenShotCam && ScreenShotCam->Target) {
    if (Renderer::IsFrameDrawn()) {
      ScreenShotCam->Render();
      ScreenShot = Extension::ToTexture2D(ScreenShotCam->Target, "BgScreenShot");
    } else {
      // A game that is only stepped shows nothing, so it gets a picture of the right size with no pixels: drawing
      // the map would start the renderer and leave every page that the zone is laid with on the card, and the
      // picture in memory twice, until the zone is left.
      ScreenShot = MakeShared<Texture>(ScreenShotCam->Target->Width(), ScreenShotCam->Target->Height());
      ScreenShot->Name = "BgScreenShot";
    }
    if (callback) callback(ScreenShot);
  }
  ForceShow = false;
}
