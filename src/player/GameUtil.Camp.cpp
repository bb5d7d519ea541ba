/*
 * Turns the player's dealings with camp characters and facilities into game actions. An
 * interaction either opens a dialogue or runs a function, and a function on a broken facility
 * leads to the repair window first. Otherwise it opens a window, adds a squad member or calls the
 * transport. Upgrades are checked against grade, story and materials, paid for, and then spread to
 * the squad, the world, the missions and the save. The remaining functions answer questions about
 * the current zone, storage, the workshop and drone skills.
 */
#include "player/GameUtil.Camp.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "data/maps/ZoneInfo.h"
#include "data/npcs/NPCActionInfo.h"
#include "data/npcs/NPCInfo.h"
#include "data/npcs/NPCUpgradeInfo.h"
#include "data/texts/TextData.h"
#include "foundation/GameType.h"
#include "player/GameUtil.Story.h"
#include "player/INPC.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/inventory/UserInventory.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/MESSAGE.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/camp/UIWindowNPC_Cooking.h"
#include "windows/camp/UIWindowNPC_Drone.h"
#include "windows/camp/UIWindowNPC_StatObject.h"
#include "windows/camp/UIWindowNPC_Storage.h"
#include "windows/camp/UIWindowNPC_TW.h"
#include "windows/camp/UIWindowProduction.h"
#include "windows/camp/UIWindowRepair.h"
#include "windows/map/UIWindowWorldMap.h"
#include "windows/map/UIWindowWorldMission.h"
#include "windows/map/UIWindowWorldMissionA.h"
#include "windows/menu/UIWindowComingSoon.h"
#include "windows/shop/UIWindowShop.h"
#include "windows/squad/UIWindowFormationChange.h"
#include "world/BgManager.h"
#include "world/MapData.h"
#include "world/MinimapCamera.h"
#include "world/WorldMain.h"

namespace {

constexpr int kSquadSlots = 4;
constexpr const char* kTransportMapID = "Zone_X11Y15";
constexpr const char* kTransportNPCID = "3007";

// Does nothing unless both the window and the facility's record are found.
template <class Window>
void ShowFacility(const std::string& npcID) {
  const Ref<Window> window = UIWindowManager::Find<Window>();
  const Shared<UserNPC> npc = USER::GetNPC(npcID, true);
  if (window && npc) window->Show(npc);
}

// 0 when the squad is full.
int FreeTeamSlot() {
  // Slots count from 1, which leaves 0 free to mean that there is none.
  for (int slot = 1; slot <= kSquadSlots; ++slot) {
    if (!CharManager::Inst()->GetTeamChar(slot)) return slot;
  }
  return 0;
}

void JoinSquad(const std::string& charID) {
  Shared<UserChar> userChar = USER::GetChar(charID);
  // A character who is missing or still locked is unlocked first. This happens even when the squad
  // turns out to be full.
  if (!userChar || !userChar->IsUnlock()) userChar = USER::UnlockChar(charID, 0);
  // Someone who already has a slot is left there, so a repeated interaction does not add them
  // twice.
  if (!userChar || userChar->TeamSlot > 0) return;

  const int slot = FreeTeamSlot();
  // With a full squad the player is offered an exchange instead, and the character stays in the
  // world as an NPC.
  if (slot == 0) {
    if (const auto window = UIWindowManager::Find<UIWindowFormationChange>()) window->ShowChangeMember(charID);
    return;
  }
  // CreateTeamChar is given only the slot number, so the slot is entered in the character's record
  // beforehand.
  userChar->TeamSlot = slot;
  CharManager::Inst()->CreateTeamChar(slot, true, true);
  CharManager::Inst()->UpdateMemberFollow();
  if (UIWindowControl::This) UIWindowControl::This->UpdateTeams();
  BgManager::RemoveNPC(charID);
}

void RideTransportHome(eMessageResultType answer) {
  // Any answer but OK leaves the map null and ends here, without loading it.
  const auto map = answer == eMessageResultType::OK ? MapData::Load(kTransportMapID) : nullptr;
  if (!map) return;
  for (const auto& spawn : map->SpawnNpcs) {
    if (spawn.ID == kTransportNPCID) return WorldMain::Inst()->CallOsprey(kTransportMapID, spawn.Pos() - Vec3(0, 1, 0));
  }
}

// Null without a world. IsBaseCamp takes that as no, IsSpendDurability as yes.
Shared<const ZoneInfo> CurrentZone() { return BgManager::IsValid() ? BgManager::Inst()->ZoneData : nullptr; }

// The ids are compared as text, so the length has to be tested too: "20055" sorts between "2001"
// and "2010" and would otherwise pass.
bool IsCampFacility(const std::string& npcID) { return npcID.size() == 4 && npcID >= "2001" && npcID <= "2010"; }

void ApplyUpgrade(const UserNPC& npc) {
  // There may be no characters at the moment, in which case the squad updates are skipped and the
  // rest still runs.
  const Ref<CharManager> chars = CharManager::IsValid() ? CharManager::Inst() : nullptr;
  if (chars && npc.UseStat()) chars->UpdateTeamStat();
  BgManager::UpdateNPC(npc.ID, true);

  if (npc.ID == CharManager::DroneBF) {
    // The skills are renewed before the squad's options are worked out again.
    USER::Data()->UpdateDroneSkills();
    if (chars) chars->UpdateTeamOption();
  } else if (npc.ID == CharManager::DroneEB) {
    USER::Data()->UpdateDroneSkills();
    if (MinimapCamera::IsValid()) MinimapCamera::Inst()->UpdateMinMax();
    if (const auto window = UIWindowWorldMain::Inst()) window->UpdateUI();
  } else if (IsCampFacility(npc.ID)) {
    MissionManager::Inst()->RecordMissionCount(eMissionType::BCUpgrade);
    USER::RecordGoalCount(eGoalType::Upgrade_BC, 1);
  }
}

}  // namespace

namespace GameUtil {

void OnInteractionNPC(INPC* npc) {
  if (!npc) return;
  // The id and the action are held here by value, because OnFunction may remove the NPC from the
  // world while both are still needed.
  const std::string npcID = npc->GetNPCID();
  const Shared<const NPCActionInfo> action = npc->GetNPCActionData();
  if (npcID.empty() || !action) return;

  const Ref<MissionManager> missions = MissionManager::Inst();
  missions->RecordMissionCount(eMissionType::NPCInteraction, npcID);
  if (action->IsFunction) {
    OnFunction(action->Function, npcID);
    if (!action->MonologueID.empty()) missions->ShowMonologue(action->MonologueID);
  } else if (!action->DialogueID.empty()) {
    // The dialogue calls this when it ends, and the NPC may be gone by then. A LifeRef shows that,
    // where the bare pointer would dangle. An NPC that is not a Component gives an empty
    // reference, and nothing is called.
    const auto onEnd = [speaker = LifeRef<Component>(dynamic_cast<Component*>(npc))](bool isPositive) {
      if (isPositive && speaker) dynamic_cast<INPC&>(*speaker).EndInteraction();
    };
    missions->ShowDialogue(dynamic_cast<IChar*>(npc), action->NPCID, action->DialogueID, false, {Unowned, onEnd},
                           "S_UI_DIALOGUE_SELECT");
  }
  // Saved for functions and dialogues alike, and not tied to the answer that onEnd receives.
  if (!action->SaveStoryStepID.empty()) USER::SaveStoryStep(action->SaveStoryStepID, action->SaveStoryStepState);
}

void OnFunction(eFunction function, std::string npcID) {
  using enum eFunction;
  // Comes before the repair check, so a broken NPC can disappear without the player being asked to
  // repair it.
  if (function == Disappear) return BgManager::RemoveNPC(npcID);
  // Once the repair window is up, the function itself does not run. The window is handed the
  // function along with the NPC.
  if (function == Fail || ConfirmRepairNPC(npcID, function)) return;

  switch (function) {
    case ChangeMember:
      return JoinSquad(npcID);
    case BC_EmergencyKit:
      return CheckTutorial(eTutorialType::Interaction_EmergencyKit);
    case BC_Map:
      return CheckTutorial(eTutorialType::Interaction_Map);
    case BC_Bed:
      return ShowFacility<UIWindowNPCBed>(npcID);
    case BC_Campfire:
      return ShowFacility<UIWindowNPC_Cooking>(npcID);
    case BC_Storage:
      return ShowFacility<UIWindowNPC_Storage>(npcID);
    case BC_Work:
      return ShowFacility<UIWindowProduction>(npcID);
    case BC_Training:
    case BC_Shooting:
      return ShowFacility<UIWindowNPC_StatObject>(npcID);
    case Drone_EB:
    case Drone_BigFoot:
      return ShowFacility<UIWindowNPC_Drone>(npcID);
    case TW_Artillery:
    case TW_AttackHeli:
      // These are opened under the id of their upgrade target, the same one ConfirmRepairNPC looks
      // up, and not under the id that was touched.
      return ShowFacility<UIWindowNPC_TW>(NPC_INFO::GetUpgradeTarget(npcID));
    case BC_Shop:
      if (const auto window = UIWindowManager::Find<UIWindowShop>()) window->ShowShop(false);
      return;
    case Heli_Ride:
      if (const auto window = UIWindowManager::Find<UIWindowWorldMap>()) window->Show("1", true, false);
      return;
    case Fishing:
      if (UIWindowControl::This) UIWindowControl::This->OnFishing(npcID);
      return;
    case WorldMission:
      // Show returns a value, which the cast drops because this function returns nothing.
      return void(UIWindowManager::Show<UIWindowWorldMission>());
    case WorldMissionA:
      return void(UIWindowManager::Show<UIWindowWorldMissionA>());
    case Update:
      return void(UIWindowManager::Show<UIWindowComingSoon>());
    case O22_Ride:
      return MESSAGE::Show(eMessageType::OKCancel, STRING::Get("TXT_UI_WM_06"), RideTransportHome);
    default:
      return;
  }
}

// True only if the repair window was really shown. When it cannot be found the answer is false,
// and OnFunction carries on with the facility's own function.
bool ConfirmRepairNPC(const std::string& npcID, eFunction function) {
  const Shared<UserNPC> npc = USER::GetNPC(NPC_INFO::GetUpgradeTarget(npcID), true);
  if (!npc || !npc->IsBroken() || !NPC_UPGRADE_INFO::Get(npc->ID, npc->Grade)) return false;
  const auto window = UIWindowManager::Find<UIWindowRepair>();
  if (window) window->Show(npc, function);
  return static_cast<bool>(window);
}

// Only asks and takes nothing; UpgradeNPC does the spending.
bool CanAfford(const ItemCounts& cost) {
  const Shared<UserInventory> inventory = USER::Inventory();
  return inventory && inventory->Confirm(cost, eStorageType::All);
}

bool CanUpgradeNow(const std::string& npcID) {
  // One not yet met stands at its start grade; asking makes no record of it.
  Shared<UserNPC> npc = USER::GetNPC(npcID, false);
  if (!npc) npc = UserNPC::Create(npcID);
  if (!npc || npc->IsUpgradeMax()) return false;
  const auto upgrade = NPC_UPGRADE_INFO::Get(npc->ID, npc->Grade);
  return upgrade && NPC_UPGRADE_INFO::ConfirmStory(upgrade) && CanAfford(NPC_UPGRADE_INFO::GetMaterials(upgrade));
}

bool UpgradeNPC(Shared<UserNPC> npc, Shared<const NPCUpgradeInfo> upgrade) {
  // Everything that can refuse the upgrade is asked before any material is spent, so a facility at
  // its top grade costs nothing.
  if (!npc || !upgrade || npc->IsUpgradeMax() || !NPC_UPGRADE_INFO::ConfirmStory(upgrade)) return false;
  if (!USER::UseStack(NPC_UPGRADE_INFO::GetMaterials(upgrade), eStorageType::All) || !npc->Upgrade()) return false;

  MissionManager::Inst()->RecordMissionCount(eMissionType::NPCUpgrade, npc->ID);
  USER::SaveStoryStep(upgrade->SaveStoryStepID, upgrade->SaveStoryStepState);
  ApplyUpgrade(*npc);
  // Saved last, so that the new grade, the spent materials, the story step and the mission counts
  // go in together.
  USER::SAVE(true);
  SoundManager::PlaySound("S_UI_BT_PRODECTION");
  return true;
}

int StorageSlotMax() {
  int slots = 0;
  for (const char* npcID : {GameType::Storage_NPCID, GameType::StorageAdd_NPCID}) {
    // The capacity is the sum of both storages' effects, each cut to a whole number before adding:
    // 20.5 and 10.5 give 30.
    if (const Shared<UserNPC> npc = USER::GetNPC(npcID, true)) slots += static_cast<int>(npc->GetEffect());
  }
  return slots;
}

eProductCondition GetProductCondition() {
  const Shared<UserNPC> workshop = USER::GetNPC(GameType::NPC_PRODUCT, false);
  if (!workshop) return eProductCondition::None;
  if (workshop->Grade == 2) return eProductCondition::Upgrade1;
  if (workshop->Grade == 3) return eProductCondition::Upgrade2;
  // At any grade other than 2 or 3 the story decides.
  return USER::ConfirmStoryStep("Join_4001", eStoryStepState::End) ? eProductCondition::NPC : eProductCondition::None;
}

bool IsBaseCamp() {
  const Shared<const ZoneInfo> zone = CurrentZone();
  return zone && zone->IsBaseCamp;
}

bool IsSpendDurability() {
  const Shared<const ZoneInfo> zone = CurrentZone();
  return !zone || zone->SpendDurability;
}

bool HasDroneSkill(eDroneSkill skill) { return USER::Data()->HasDroneSkill(skill); }

template <class T>
T GetDroneSkillValue(eDroneSkill skill) {
  return USER::Data()->GetDroneSkillValue<T>(skill);
}
// The template's body is visible only in this source file, so each type used elsewhere needs its
// own line here, or the program will not link.
template float GetDroneSkillValue<float>(eDroneSkill);
template int GetDroneSkillValue<int>(eDroneSkill);

}  // namespace GameUtil
