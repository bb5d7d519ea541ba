/*
 * Runs a reload as two separate things: a show of clips, sounds and shells, and the refill of the
 * ammo count. Reload starts only the show, under its own coroutine key. ReloadAI starts the show
 * and a second coroutine that waits out the same time and then calls EndReload, the one place here
 * where a reload changes the count. CancelReloadAI stops just the refill, and StopReload just the
 * show.
 */
#include "combat/BaseChar.h"

#include "combat/body/BulletShell.h"
#include "combat/fire/FireData.h"
#include "data/texts/RandomStringInfo.h"
#include "data/weapons/ShellInfo.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Util.Random.h"
#include "presentation/sound/SoundManager.h"
#include "ui/ChatDialog.h"

namespace {

constexpr std::string_view kShowKey = "Reload";
constexpr std::string_view kRefillKey = "ReloadAI";
constexpr float kReloadMix = 0.2f;
constexpr float kShoutChance = 0.5f;

void EjectShells(BaseChar& c, const WeaponInfo& weapon, int count) {
  const auto shell = SHELL_INFO::Get(weapon.ShellID);
  if (!shell || !SHELL_INFO::IsReload(shell)) return;
  for (int i = 0; i < count; ++i) {
    BulletShell::CreateShell(&c, shell, c.GetShellPoint(c.MainFireData->GetFireBone()), c.SortingOrder());
  }
}

}  // namespace

int BaseChar::MaxAmmo() const { return MainFireData->MaxAmmo; }
int BaseChar::CurAmmo() const { return MainFireData->CurAmmo(); }
void BaseChar::SetCurAmmo(int ammo) { MainFireData->SetCurAmmo(ammo); }

// A round stays in the chamber while the magazine is changed.
int BaseChar::AmmoAfterReload() const {
  const auto weapon = MainWeaponData();
  // With 30 as the maximum and 4 rounds left, a chambered weapon ends at 31; emptied to 0 first,
  // it ends at 30.
  return MaxAmmo() + (weapon && weapon->IsChamber && CurAmmo() > 0 ? 1 : 0);
}

void BaseChar::Reload(float reloadTime) {
  Reload(MainFireData->ReloadAni(), MainFireData->ReloadSound(), reloadTime, AmmoAfterReload() - CurAmmo());
  if (Util::Rand(kShoutChance, 1.f) || IsLeader()) {
    ChatDialog::Play(this, ChatDialogData::CreateText(RANDOM_STRING_INFO::Get("RTXT_RELOAD")), {});
  }
}

void BaseChar::Reload(eAnimClipType clipType, const std::string& sound, float reloadTime, int emptyAmmo) {
  StopReload();
  Play_Coroutine(kShowKey, ShowReload(clipType, sound, reloadTime, emptyAmmo));
}

// The sound name is taken by value, so the coroutine owns it across its waits.
Routine BaseChar::ShowReload(eAnimClipType clipType, std::string sound, float reloadTime, int emptyAmmo) {
  const auto weapon = MainWeaponData();
  const bool roundByRound = WEAPON_INFO::IsBoltAction(weapon);
  if (weapon) EjectShells(*this, *weapon, roundByRound ? MaxAmmo() - CurAmmo() : 1);
  const auto fitClipTo = [&](float seconds) {
    // A 1.5 s clip that must fit 0.5 s plays at speed 3. A time of zero is skipped, as it would
    // divide by zero.
    if (seconds > 0 && HasAnimClip(clipType)) SetSpeed(GetClipLength(clipType) / seconds, AnimTrackPlay1());
  };

  if (roundByRound) {
    // Each wait is measured to a running due time, so a late wake-up shortens the next wait
    // instead of adding up. For 4 rounds in 2 s, waking at 0.53 leaves a wait of 0.47.
    float due = Clock::Now();
    for (int round = 0; round < emptyAmmo; ++round) {
      const float roundTime = reloadTime / static_cast<float>(emptyAmmo);
      PlayForce(clipType, AnimTrackPlay1(), false, 0);
      fitClipTo(roundTime);
      SoundManager::PlaySound(sound, NodeRef());
      due += roundTime;
      co_await Seconds{due - Clock::Now()};
    }
    Stop(AnimTrackPlay1(), kReloadMix);
  } else {
    PlayOnce(clipType, AnimTrackPlay1(), kReloadMix, 0);  // Its events make the sounds.
    fitClipTo(reloadTime);
  }
  Remove_Coroutine(kShowKey);
}

void BaseChar::StopReload() {
  if (Stop_Coroutine(kShowKey)) Stop(AnimTrackPlay1(), 0.1f);
}

void BaseChar::EndReload(bool success) {
  if (success) SetCurAmmo(AmmoAfterReload());
}

void BaseChar::ReloadAI(bool force) {
  // A forced call skips the ammo check, but not the check for a reload already under way.
  if (IsReloadAI || (!force && !IsNeedReload()) || !GetNode().IsActiveInTree()) return;
  IsReloadAI = true;
  const float reloadTime = GetReloadTime();
  Reload(reloadTime);
  PlayDelay(reloadTime, eAim::Follow);
  Stop_Coroutine(kRefillKey);
  Play_Coroutine(kRefillKey, FinishReloadAI(reloadTime));
}

Routine BaseChar::FinishReloadAI(float reloadTime) {
  co_await Seconds{reloadTime};
  Remove_Coroutine(kRefillKey);
  EndReload(true);
  IsReloadAI = false;
}

void BaseChar::CancelReloadAI() {
  Stop_Coroutine(kRefillKey);
  // The flag is cleared as it is read, so a second cancel does nothing.
  if (std::exchange(IsReloadAI, false)) EndReload(false);
}
