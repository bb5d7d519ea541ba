/*
 * Keeps the saved buffs running: each gets a routine that shows it on its bearers, checks it once
 * a second and ends it when it is no longer valid. AddBuff starts or renews one, while Refresh
 * stops and restarts them all. Adding, ending and removing finish in UpdateOwner, so stats and
 * icons follow the changed list.
 */
#include "combat/BuffManager.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/squad/UserBuff.h"
#include "ui/UIWindowControl.h"

REGISTER_COMPONENT(BuffManager);

namespace {

std::vector<Shared<UserBuff>>& SavedBuffs() { return USER::Data()->BuffList; }

// Those of the squad in the world that the owner stands for.
std::vector<Ref<TeamChar>> Bearers(const std::string& owner) {
  if (!CharManager::IsValid()) return {};
  std::vector<Ref<TeamChar>> bearers = CharManager::Inst()->Teams;
  // The null test has to come first, as the owner test reads through the reference.
  std::erase_if(bearers,
                [&](const Ref<TeamChar>& c) { return !c || (owner != UserBuff::TeamOwner && c->CharID() != owner); });
  return bearers;
}

}  // namespace

Shared<UserBuff> BuffManager::AddBuff(const std::string& charID, bool isSquad, const std::string& buffID,
                                      const std::string& buffTypeID, float duration, float val1, float val2,
                                      float val3) {
  // CharID still names the giver of a squad buff: "Team" becomes the owner, the member stays on
  // record.
  const std::string owner = isSquad ? UserBuff::TeamOwner : charID;
  Shared<UserBuff> buff = USER::GetBuff(owner, buffTypeID.empty() ? buffID : std::string(), buffTypeID);
  if (buff) {
    buff->SetChange(buffID, buffTypeID);
    buff->SetValue(duration, val1, val2, val3);
  } else {
    buff = SavedBuffs().emplace_back(UserBuff::Create(owner, charID, buffID, buffTypeID, duration, val1, val2, val3));
  }
  // A renewed buff that is still playing keeps its routine; a second one would update it twice a
  // second.
  if (!buff->Play) buff->Play = StartRoutine(RunBuff(buff));
  UpdateOwner(buff->Owner);  // A member's meal may have renewed a buff of the whole squad.
  return buff;
}

void BuffManager::Refresh() {
  StopAllRoutines();
  for (const Shared<UserBuff>& buff : SavedBuffs()) buff->StopPlaying();
  USER::RefreshBuff();
  for (const Shared<UserBuff>& buff : SavedBuffs()) buff->Play = StartRoutine(RunBuff(buff));
}

Routine BuffManager::RunBuff(Shared<UserBuff> data) {
  data->UpdateTime();
  for (const Ref<TeamChar>& c : Bearers(data->Owner)) {
    PlayBuffEffect(c, data);
    // A squad buff with three bearers shows three effects but sounds once, on its giver.
    if (c->CharID() == data->CharID) data->SoundOn(c);
  }
  while (data->Valid()) {
    co_await RealSeconds{1};
    data->Update();
  }
  EndBuff(data);
}

void BuffManager::EndBuff(Shared<UserBuff> data) {
  data->StopPlaying();
  // The by-value parameter keeps the buff alive after the list lets go of it, so its owner can
  // still be read below.
  std::erase(SavedBuffs(), data);
  UpdateOwner(data->Owner);
}

void BuffManager::RemoveAllBuff(const std::string& charID) {
  // Matches the giver, not the owner.
  std::erase_if(SavedBuffs(), [&](const Shared<UserBuff>& buff) { return buff->CharID == charID; });
  UpdateOwner(UserBuff::TeamOwner);  // Some of those may have been the whole squad's.
}

void BuffManager::RemoveAllBuff() {
  for (const Ref<TeamChar>& c : Bearers(UserBuff::TeamOwner)) c->ClearBuffs();
  SavedBuffs().clear();
  UpdateOwner(UserBuff::TeamOwner);
}

void BuffManager::UpdateOwner(const std::string& owner) {
  for (const Ref<TeamChar>& c : Bearers(owner)) c->UpdateStat(false, true);
  if (const Ref<UIWindowControl> controls = UIWindowControl::This) {
    owner == UserBuff::TeamOwner ? controls->UpdateTeamBuff() : controls->UpdateTeamBuff(owner);
  }
}

void BuffManager::PlayBuffEffect(Ref<BaseChar> c, Shared<UserBuff> data) { data->ShowOn(c); }
