#include "world/WorldMain.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "monsters/Monster_PC_Osprey.h"
#include "monsters/Monster_PC_UH60.h"
#include "monsters/NPC.h"
#include "monsters/Rope.h"
#include "presentation/Sorting.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/controls/UIFillButton.h"
#include "world/BgManager.h"
#include "world/GateManager.h"
#include "world/InteractionManager.h"
#include "world/InteractionObj.h"

// Every wait below holds an aircraft, which a zone move may clear away or the pool hand out again: each is held by a
// handle that ends with its life, and a call whose aircraft is gone goes on without it.

namespace {

constexpr Vec3 kApproach(-20, 0, 0);  // aircraft come in from the left...
constexpr Vec3 kDeparture(20, 0, 0);  // ...and leave to the right
constexpr float kFlightTime = 5;      // seconds each way

Ref<NPC> NearNPC() {
  if (!InteractionManager::IsValid()) return {};
  const Ref<InteractionObj> near = InteractionManager::Inst()->NearObj;
  return near && near->Owner ? near->Owner.As<NPC>() : nullptr;
}

// The landing pad by the leader, where an aircraft called to her comes down on the pad's own craft.
Ref<NPC> NearPad() {
  const Ref<NPC> npc = NearNPC();
  return npc && npc->IsHeliport() ? npc : nullptr;
}

// The aircraft stands where the pad's craft is parked, which gives way to it while it is there.
template <class T>
void LandOn(const Ref<NPC>& pad, const LifeRef<T>& aircraft) {
  if (pad && aircraft) pad->GiveWayTo(aircraft.Lock());
}

template <class T>
Routine WhileFlying(LifeRef<T> aircraft) {
  while (aircraft && aircraft->IsFoceMove) co_await NextFrame{};
}

}  // namespace

bool WorldMain::IsAtHeliport() const { return static_cast<bool>(NearPad()); }

void WorldMain::CallUH60(const std::string& mapID, Vec3 pos) {
  StopAircraft();
  if (const Ref<NPC> npc = NearNPC()) CoroutineCallAircraft = StartRoutine(_CallUH60(npc, mapID, pos));
}

void WorldMain::CallOsprey(const std::string& mapID, Vec3 pos) {
  StopAircraft();
  if (const Ref<NPC> npc = NearNPC()) CoroutineCallAircraft = StartRoutine(_CallOsprey(npc, mapID, pos));
}

void WorldMain::CallEMP(const std::string& mapID, Vec3 pos) {
  StopAircraft();
  if (BgManager::IsInside()) return;
  CoroutineCallAircraft = StartRoutine(_CallEMP(mapID, pos));
}

void WorldMain::StopAircraft() {
  if (CoroutineCallAircraft) {
    CoroutineCallAircraft.Stop();
    CoroutineCallAircraft = nullptr;
    if (GateManager::IsValid()) GateManager::Inst()->IsEnabled = true;
  }
  // The flag starts the HUD button's cool-down at each zone entry and gate action until it is cleared: left set by a
  // flight that never landed, it would cool the button down again and again for a flight that was not made.
  IsCalledEMP = false;
}

void WorldMain::RemoveAircraftInteraction() {
  if (BgManager::IsValid()) {
    for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
      if (!npc || !npc->IsHeliport()) continue;
      if (const Ref<InteractionObj> use = npc->GetNode().GetBelow<InteractionObj>()) use->Remove();
      break;
    }
  }
  if (const auto hud = UIWindowWorldHud::Inst(); hud && hud->EmpServiceBtn) {
    hud->EmpServiceBtn->GetNode().SetActive(false);
  }
  GateManager::Inst()->IsEnabled = false;
}

void WorldMain::CompleteMoveAircraft() {
  GateManager::Inst()->IsEnabled = true;
  IsCalledEMP = false;
}

void WorldMain::PlaySmoke(Vec3 pos) {
  if (const Ref<PlayEffect> smoke = PlayEffect::Create("OPENNIG_SMOKE_RED", ObjectManager::Node())) {
    smoke->SetPos(pos)->SetSortingOrder(GameUtil::CalSortingOrder(pos));
  }
  SoundManager::PlaySound("S_Smoke", pos, 1);
}

Routine WorldMain::_WaitForGameOver(std::shared_ptr<bool> confirm) {
  if (GameOverState != eGameOverState::Start) co_return;
  co_await Until{[this] { return GameOverState != eGameOverState::Start; }};
  *confirm = GameOverState == eGameOverState::Revive;
}

Routine WorldMain::_FlyAway(Ref<Monster_PC_Aircraft> aircraft, Vec3 to) {
  const LifeRef<Monster_PC_Aircraft> flying = aircraft;
  if (!flying) co_return;
  flying->Move(to, kFlightTime);
  co_await WhileFlying(flying);
  if (flying) CharManager::DeleteChar(flying.Lock(), 0);
}

Routine WorldMain::_CallUH60(Ref<NPC> npc, std::string mapID, Vec3 pos) {
  const auto confirm = std::make_shared<bool>(true);
  if (npc && npc->IsHeliport()) {
    const Vec3 at = npc->GetNode().Position();
    RemoveAircraftInteraction();
    PlaySmoke(at);
    const LifeRef<Monster_PC_UH60> heli = Monster_PC_UH60::Create();
    LandOn(npc, heli);
    if (heli) {
      heli->SetPos(at + kApproach);
      heli->PlayOpen(false, true);
      heli->Move(at, kFlightTime);
      co_await WhileFlying(heli);
    }
    if (heli) heli->PlayOpen(true, false);
    co_await Seconds{1};
    if (heli) heli->PlayRope(false);
    co_await Seconds{3};
    co_await _WaitForGameOver(confirm);
  }
  if (!*confirm) {
    CompleteMoveAircraft();
    CoroutineCallAircraft = nullptr;
    co_return;
  }
  MoveMap(mapID, pos);
  co_await Until{[this] { return !IsLoading; }};
  CompleteMoveAircraft();
  co_await _ReturnUH60(pos);
  CompleteMoveAircraft();
  CoroutineCallAircraft = nullptr;
}

Routine WorldMain::_ReturnUH60(Vec3 pos) {
  const Ref<NPC> pad = NearPad();
  if (!pad) co_return;
  const LifeRef<Monster_PC_UH60> heli = Monster_PC_UH60::Create();
  if (!heli) co_return;
  LandOn(pad, heli);
  heli->SetPos(pos);
  heli->PlayOpen(true, true);
  const LifeRef<Rope> rope = heli->MakeRope();
  co_await Seconds{1};
  if (rope) rope->Play(true);
  co_await Seconds{1};
  if (rope) rope->Remove();
  if (heli) heli->PlayOpen(false, false);
  co_await Seconds{1};
  co_await _FlyAway(heli.Lock(), pos + kDeparture);
}

// The tilt-rotor is called to `at`, lands and waits for the squad to board; a game over meanwhile calls it off.
Routine WorldMain::_PickUp(MakeOsprey make, Vec3 at, Ref<NPC> pad, std::shared_ptr<bool> confirm) {
  RemoveAircraftInteraction();
  PlaySmoke(at);
  const LifeRef<Monster_PC_Osprey> osprey = make();
  LandOn(pad, osprey);
  if (osprey) {
    osprey->SetPos(at + kApproach);
    osprey->PlayLanding(false, true);
    osprey->Move(at, kFlightTime);
    co_await WhileFlying(osprey);
  }
  co_await Seconds{1};
  if (osprey) osprey->PlayLanding(true, false);
  co_await Seconds{4};
  co_await _WaitForGameOver(std::move(confirm));
}

// Unless the boarding was called off, the zone changes and the aircraft sets the squad down there.
Routine WorldMain::_Deliver(std::string mapID, Vec3 pos, std::shared_ptr<bool> confirm,
                            Routine (WorldMain::*setDown)(Vec3)) {
  if (*confirm) {
    MoveMap(mapID, pos);
    co_await Until{[this] { return !IsLoading; }};
    CompleteMoveAircraft();
    co_await (this->*setDown)(pos);
  }
  CompleteMoveAircraft();
  CoroutineCallAircraft = nullptr;
}

// At a landing pad of the new zone the aircraft is seen setting the squad down and flying off.
Routine WorldMain::_SetDown(MakeOsprey make, Vec3 pos) {
  const Ref<NPC> pad = NearPad();
  if (!pad) co_return;
  const LifeRef<Monster_PC_Osprey> osprey = make();
  if (!osprey) co_return;
  LandOn(pad, osprey);
  osprey->SetPos(pos);
  osprey->PlayLanding(true, true);
  co_await Seconds{2};
  if (osprey) osprey->PlayLanding(false, false);
  co_await Seconds{2};
  co_await _FlyAway(osprey.Lock(), pos + kDeparture);
}

Routine WorldMain::_CallOsprey(Ref<NPC> npc, std::string mapID, Vec3 pos) {
  const auto confirm = std::make_shared<bool>(true);
  if (npc && npc->IsHeliport()) {
    co_await _PickUp(&Monster_PC_Osprey::Create, npc->GetNode().Position(), npc, confirm);
  }
  co_await _Deliver(std::move(mapID), pos, confirm, &WorldMain::_ReturnOsprey);
}

Routine WorldMain::_ReturnOsprey(Vec3 pos) { co_await _SetDown(&Monster_PC_Osprey::Create, pos); }

Routine WorldMain::_CallEMP(std::string mapID, Vec3 pos) {
  IsCalledEMP = true;
  const auto confirm = std::make_shared<bool>(true);
  // Called from beside a landing pad, it comes down by the pad's own craft.
  co_await _PickUp(&Monster_PC_Osprey::CreateEMP, CharManager::LeaderPos(), NearPad(), confirm);
  co_await _Deliver(std::move(mapID), pos, confirm, &WorldMain::_ReturnEMP);
}

Routine WorldMain::_ReturnEMP(Vec3 pos) { co_await _SetDown(&Monster_PC_Osprey::CreateEMP, pos); }
