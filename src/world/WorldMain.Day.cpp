/*
 * Carries a change between day and night through the game: the saved world first, then the light,
 * sound, squad, spawns and targeting. It also runs the countdown that lets the hunter come, which
 * a dawn starts afresh unless the change was forced.
 */
#include "world/WorldMain.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/TargetManager.h"
#include "data/common/CommonInfo.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/map/UserWorld.h"
#include "player/story/MissionManager.h"
#include "ui/UIItemGameTime.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/GameTimeManager.h"
#include "world/GameUtil.World.h"
#include "world/SpawnManager.h"

void WorldMain::OnChangeDay(bool force) {
  if (const auto overlay = UIWindowWorldMain::Inst(); overlay && overlay->GameTime) overlay->GameTime->UpdateDay();
  // The clock says which phase has begun; an interior keeps its own light whatever the hour, and counting its light
  // would count a day at dusk. The ambience follows the clock too, as it does when a map loads.
  const bool isDawn = USER::Data()->GameTime->IsDay();
  const Shared<UserWorld> world = USER::Data()->World;
  if (isDawn) {
    ++world->Day;
    world->AllClearWeather();
    world->UpdateWeather(BgManager::WeatherID());
  } else {
    // Once SP0007 is in the saved list, each later nightfall shows SP0008 instead.
    const std::vector<std::string>& seen = USER::Data()->MonologueList;
    const bool heard = std::ranges::find(seen, "SP0007") != seen.end();
    MissionManager::Inst()->ShowMonologue(heard ? "SP0008" : "SP0007");
    GameUtil::CheckHelp("HELP005");
  }
  // Dusk and a forced dawn pass false, which leaves a countdown already running as it is.
  PlayHunterTimer(isDawn && !force);

  BgManager::UpdateDayNight();
  BgManager::UpdateWeather();
  BgManager::Inst()->PlayAMB(false, true, isDawn);
  ObjectManager::Inst()->UpdateVignette();
  const Ref<CharManager> chars = CharManager::Inst();
  chars->UpdateTeamLight();
  chars->UpdateDayNight_WD(true);
  SpawnManager::Inst()->UpdateNightSpawn();
  SpawnManager::Inst()->UpdateHunterSpawn();
  TargetManager::Inst()->UpdateTargeting();
}

void WorldMain::PlayHunterTimer(bool isDayBright) {
  if (!isDayBright) return;
  // The old countdown is stopped first, so that two never run at once. Once the hunter is enabled
  // no new one starts.
  HunterTimerCoroutine.Stop();
  HunterTimerCoroutine = nullptr;
  if (!USER::Data()->World->EnableHunter) HunterTimerCoroutine = StartRoutine(_PlayHunterTimer());
}

Routine WorldMain::_PlayHunterTimer() {
  const double duration = COMMON_INFO::GetValue<double>("HunterSpawnTime");
  double elapsed = 0;
  float last = *GameTimeManager::time;
  while (!GameUtil::IsBaseCamp() && elapsed < duration) {
    co_await NextFrame{};
    // Adds up what the game clock gained since the last frame, so the countdown moves only as that
    // clock does.
    elapsed += *GameTimeManager::time - last;
    last = *GameTimeManager::time;
  }
  // The loop also ends on reaching the base camp. The time is tested again here, so a countdown
  // cut short there enables nothing, and the next one starts from zero.
  if (elapsed >= duration) {
    USER::Data()->World->EnableHunter = true;
    SpawnManager::Inst()->UpdateHunterSpawn();
  }
  HunterTimerCoroutine = nullptr;
}
