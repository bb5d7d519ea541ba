/*
 * Answers control presses with localised notices, and turns one press into a timed attack by each
 * living member of the squad and by an armed walker.
 */
#include "combat/GameUtil.Feedback.h"

#include <algorithm>

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/texts/TextData.h"
#include "monsters/TeamDrone.h"
#include "player/GameUtil.Story.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"

bool GameUtil::ConfirmSturn(Ref<TeamChar> t) {
  if (!t || !t->IsSturn()) return false;
  NOTICE::Show(STRING::Get("TXT_CHECK_STUN"));
  return true;
}

std::string GameUtil::GetCooltimeText(float time) {
  // What is still cooling is never "0.0 s" away.
  time = std::max(time, 0.1f);
  // The test uses the raised time: 0.04 becomes 0.1 and keeps one decimal, while 1 and above shows
  // none.
  return ConvertCulture(STRING::GetFormat("TXT_CONTROL_COOLTIME", Format(time >= 1 ? "{0:0}" : "{0:0.0}", time)));
}

void GameUtil::NoticeCoolTime(float time) {
  NOTICE::Show(GetCooltimeText(time));
  SoundManager::PlaySound("COOLTIME_SOUND");
}

void GameUtil::PlayMassedFire(float duration) {
  const LifeRef<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) return;
  leader->UpdateAtkDir();
  // The attack can outlast the leader, so the callback checks its LifeRef on each call and gives a
  // zero vector once the leader is gone.
  const std::function<Vec3()> look = [leader] { return leader ? leader->GetAtkDir() : Vec3(); };
  // Loops over a copy, so that a change to Teams during an attack call cannot invalidate the
  // iteration.
  for (const Ref<TeamChar>& member : std::vector(CharManager::Inst()->Teams)) {
    if (member->IsLive()) member->AtkLoop(duration, true, leader == member ? nullptr : look);
  }
  const Ref<TeamDrone> walker = CharManager::Inst()->GetDroneBF();
  if (walker && walker->GetUseWeapon()) walker->AtkLoop(duration, true, look);
}
