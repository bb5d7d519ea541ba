/*
 * Runs timed buffs together with the stuns and the flight they cause. AddBuff renews or creates an
 * entry in Buffs, and each running buff has one coroutine, RunBuff, which deals the tick damage
 * and finally ends the buff. Expiry, refresh and clearing all leave through EndBuff. A stun is
 * timed separately by EndStunTime, which all stunning buffs share, so the end of one buff need not
 * end the stun.
 */
#include "combat/BaseChar.h"

#include "data/skills/BuffInfo.h"
#include "engine/render/Camera.h"
#include "player/BuffData.h"
#include "world/GameTimeManager.h"

namespace {

constexpr std::string_view kFleeBuffID = "AS10002";
constexpr float kTickInterval = 1;

bool IsStun(const BuffData& buff) { return buff.Data && buff.Data->IsStun; }

}  // namespace

Shared<BuffData> BaseChar::AddBuff(const std::string& buffID, const std::string& buffTypeID, float duration, float val1,
                                   float val2, float val3) {
  // A resist of 0.25 turns 4 seconds into 3; a resist of 1 or more leaves no time, and no buff is
  // added.
  duration *= 1 - GetStatusEffectResist();
  if (!(duration > 0)) return {};

  // When a type ID is given it alone decides the match, so another buff of the same type is
  // overwritten instead of stacking.
  Shared<BuffData> buff = buffTypeID.empty() ? GetBuff(buffID, {}) : GetBuff({}, buffTypeID);
  if (buff) {
    buff->SetChange(buffID, buffTypeID);
    buff->SetValue(duration, val1, val2, val3);
  } else {
    buff = Buffs.emplace_back(BuffData::Create(buffID, buffTypeID, duration, val1, val2, val3));
  }
  // A buff that is still running keeps its coroutine, which reads the renewed time on its next
  // pass; a second one would deal the tick damage twice.
  if (!buff->Play) buff->Play = StartRoutine(RunBuff(buff));
  PlayBuffAction(buff);
  UpdateStat(false, true);
  return buff;
}

Shared<BuffData> BaseChar::GetBuff(std::string_view buffID, std::string_view buffTypeID) const {
  for (const Shared<BuffData>& buff : Buffs) {
    if ((!buffID.empty() && buff->ID == buffID) || (!buffTypeID.empty() && buff->IsSameTypeID(buffTypeID))) return buff;
  }
  return {};
}

Routine BaseChar::RunBuff(Shared<BuffData> buff) {
  buff->UpdateTime();
  buff->ShowOn(this);
  buff->SoundOn(this);
  while (buff->Valid()) {
    // With 0.5 seconds left the wait is 0.5 and not a full tick, so the buff does not overrun.
    co_await Seconds{std::min(buff->RemainTime, kTickInterval)};
    buff->Update();
    OnDotDamage(buff->DotDmg);
    if (!buff->Play) co_return;  // The tick killed, and the death has cleared the buffs.
  }
  EndBuff(buff, true, true);
}

void BaseChar::PlayBuffAction(Shared<BuffData> data) {
  if (!IsLive()) return;
  if (IsStun(*data)) {
    const float now = *GameTimeManager::time;
    // The flag and the clip are set only when no stun is running; a further stun can only extend
    // it. With an end at 10, a buff lasting until 8 changes nothing, one lasting until 12 moves
    // the end to 12.
    if (EndStunTime <= now) {
      OnSturn(eSturnFlag::StatusEffect);
      Play(eAnimClipType::Stun, AnimTrackPlay3(), true, 0.2f);
      Log::Debug("Play Stun: {0}", now);
    }
    if (EndStunTime < now + data->RemainTime) {
      EndStunTime = now + data->RemainTime;
      Log::Debug("EndStunTime: {0}", EndStunTime);
    }
  }
  if (data->ID == kFleeBuffID) {
    PlayFireDatas.clear();
    const Vec2 screenMiddle = Camera::Main()->GetNode().Position();
    MoveRun(ToVec3(Math::Normalize(Vec2(GetNode().Position()) - screenMiddle)), data->RemainTime);
  }
}

void BaseChar::EndBuff(Shared<BuffData> data, bool remove, bool update) {
  data->StopPlaying();
  EndBuffAction(data);
  if (remove) std::erase(Buffs, data);
  if (update) UpdateStat(false, true);
}

void BaseChar::EndBuffAction(Shared<BuffData> data) {
  if (IsStun(*data)) EndExpiredStun();
}

// Also tested every frame: a stun that was renewed with a shorter time outlasts its buff.
void BaseChar::EndExpiredStun() {
  // Zero means that no stun is running; EndSturn sets it back to that.
  if (EndStunTime <= 0 || EndStunTime > *GameTimeManager::time) return;
  EndSturn();
  Log::Debug("End Stun!");
}

void BaseChar::RefreshBuffs() {
  // Walks a copy, so the loop stays valid if starting or ending a buff changes Buffs.
  for (const Shared<BuffData>& buff : std::vector(Buffs)) {
    if (buff->Valid()) {
      buff->StopPlaying();
      buff->Play = StartRoutine(RunBuff(buff));
      PlayBuffAction(buff);
    } else {
      EndBuff(buff, false, false);
    }
  }
  UpdateStat(false, true);
}

void BaseChar::ClearBuffs() {
  // Buffs is already empty while the old entries end. The stats are not recalculated here.
  for (const Shared<BuffData>& buff : std::exchange(Buffs, {})) EndBuff(buff, false, false);
}

void BaseChar::MoveRun(Vec3 dir, float duration) {
  StopMove();
  Stop_Coroutine("MoveRun");
  Play_Coroutine("MoveRun", _MoveRun(dir, duration));
}
