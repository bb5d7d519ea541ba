/*
 * Makes, finds and removes character previews, and switches their nodes on for a few frames so
 * that they get drawn. New previews pass through Add, which lists them and queues a request to
 * draw. One routine at a time serves the front of that queue; EndUpdateRT drops the served request
 * and starts the routine for the next.
 */
#include "combat/previews/CharRTManager.h"

#include "combat/previews/RT_Team.h"
#include "data/monsters/MonsterInfo.h"
#include "data/npcs/NPCInfo.h"
#include "foundation/ObjectPool.h"
#include "monsters/RT_NPC.h"
#include "monsters/RT_Survivor.h"
#include "player/USER.h"
#include "player/UserData.h"

REGISTER_COMPONENT(CharRTManager);

void CharRTManager::InitTeams() {
  for (const Shared<UserChar>& data : USER::Data()->CharList) Create(data, false);
}

// `force` is the reverse of `isUpdate`: a preview that need not move is switched off once its two
// frames are drawn.
Ref<ICharRT> CharRTManager::Create(Shared<UserChar> data, bool isUpdate) { return Add(LoadTeam(data), !isUpdate); }

Ref<ICharRT> CharRTManager::CreateCustom(Shared<UserChar> data, const std::vector<std::string>& equipments) {
  const Ref<RT_Team> rt = LoadTeam(data);
  // The given set goes on before Add asks for the drawing, so the first picture already shows it.
  if (rt) rt->SetCustom(equipments);
  return Add(rt, true);
}

Ref<ICharRT> CharRTManager::CreateByID(const std::string& id) {
  // A survivor is talked to through an NPC row without a body of its own: its picture is its monster's.
  if (const auto npc = NPC_INFO::Get(id); npc && npc->NPCResourceType == eNPCResourceType::Anim) {
    const auto rt = ObjectPool::Spawn<RT_NPC>(NodeRef());
    if (rt) rt->Load(npc, USER::GetNPCGrade(id), NextIndex());
    return Add(rt, USER::IsLowSpec());
  }
  if (NPC_INFO::Get(id) && !MONSTER_INFO::Get(id)) return {};
  const auto monster = MONSTER_INFO::Get(id);
  const auto rt =
      monster && monster->MonsterCamp == eMonsterCamp::PC ? ObjectPool::Spawn<RT_Survivor>(NodeRef()) : nullptr;
  if (rt) rt->Load(monster, NextIndex());
  return Add(rt, USER::IsLowSpec());
}

Ref<RT_Team> CharRTManager::LoadTeam(Shared<UserChar> data) {
  const Ref<RT_Team> rt = data ? ObjectPool::Spawn<RT_Team>(NodeRef()) : nullptr;
  if (rt) rt->Load(data, NextIndex());
  return rt;
}

Ref<ICharRT> CharRTManager::Add(Ref<ICharRT> rt, bool force) {
  if (!rt) return {};
  List.push_back(rt);
  UpdateFrame(rt, force);
  return rt;
}

Ref<ICharRT> CharRTManager::Get(std::string_view charID) const {
  for (const Ref<ICharRT>& rt : List) {
    if (!rt || rt->GetCharID() != charID) continue;
    const Ref<RT_Team> team = rt.As<RT_Team>();
    // With UseCustom set, a squad preview counts only if it wears a given set; other kinds still
    // match. Without it, the first match in the list wins, custom or not.
    if (!UseCustom || !team || team->IsCustom) return rt;
  }
  return {};
}

bool CharRTManager::GetRT(const std::string& charID, bool isUpdate, Ref<ICharRT>& rt) {
  rt = Get(charID);
  const bool isNew = !rt;
  if (isNew) rt = CreateByID(charID);
  if (!rt) return false;
  // For a new preview this request stands behind the two-frame one from Add. On a low graphics
  // level `force` wins over `isUpdate`.
  PlayUpdateRT(rt, 1, USER::IsLowSpec(), isUpdate);
  return isNew;
}

void CharRTManager::UpdateRT(std::string_view charID) {
  const Ref<ICharRT> rt = Get(charID);
  if (!rt) return;
  rt->Reload();
  UpdateFrame(rt, false);
}

void CharRTManager::UpdateAll() {
  for (const Ref<ICharRT>& rt : List) UpdateFrame(rt, false);
}

void CharRTManager::PlayUpdateRT(Ref<ICharRT> rt, int frameCount, bool force, bool forceActive) {
  StackUpdateDatas.push_back({rt, frameCount, force, forceActive});
  // Only a request that finds the queue empty starts the routine. Starting it at size 2 as well
  // would serve the front request twice.
  if (StackUpdateDatas.size() == 1) StartRoutine(_UpdateRT());
}

// Serves the request at the front.
Routine CharRTManager::_UpdateRT() {
  // The reference outlives the waits: push_back on a deque leaves references to its elements
  // valid, and the front is popped only in EndUpdateRT, after the last use.
  const StackUpdateData& request = StackUpdateDatas.front();
  const bool wasActive = request.RT && request.RT->GetSceneObject()->IsActiveSelf();
  if (request.RT) request.RT->GetSceneObject()->SetActive(true);
  // The handle is tested again after each wait, since Remove may have emptied it meanwhile.
  for (int frame = 0; request.RT && frame < request.FrameCount; ++frame) co_await EndOfFrame{};
  // Force false, off before and ForceActive true leaves it on; Force true switches it off in any
  // case.
  if (request.RT) request.RT->GetSceneObject()->SetActive(!request.Force && (wasActive || request.ForceActive));
  EndUpdateRT();
}

void CharRTManager::EndUpdateRT() {
  StackUpdateDatas.pop_front();
  if (!StackUpdateDatas.empty()) StartRoutine(_UpdateRT());
}

// The handle is taken by value, so a caller may pass an element of List that is erased here. A
// preview not in the list is left alone. Queued requests are emptied but not erased, because the
// routine may be serving one of them.
void CharRTManager::Remove(Ref<ICharRT> rt) {
  if (!std::erase(List, rt) || !rt) return;
  // The pool may hand the same object out as somebody else.
  for (StackUpdateData& request : StackUpdateDatas) {
    if (request.RT == rt) request.RT = nullptr;
  }
  rt->Remove();
}

void CharRTManager::RemoveAll() {
  while (!List.empty()) Remove(List.front());
}

void CharRTManager::RemoveNPC() {
  // Loops over a copy, as Remove erases from List.
  for (const Ref<ICharRT>& rt : std::vector(List)) {
    if (!rt.As<RT_Team>()) Remove(rt);
  }
}

void CharRTManager::RemoveCustomTeam() {
  for (const Ref<ICharRT>& rt : std::vector(List)) {
    if (const Ref<RT_Team> team = rt.As<RT_Team>(); team && team->IsCustom) Remove(rt);
  }
  UseCustom = false;
}
