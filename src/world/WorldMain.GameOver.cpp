/*
 * Takes the squad from a game over either to a revival or back to the base camp, and runs the
 * sleep in a bed. GameOver takes the item penalty and opens the window; Revival or GoBasecamp then
 * moves GameOverState on, which a waiting aircraft call also watches. The way to the camp is two
 * routines in turn: one changes the map and plays the leader's stagger, the other restores the
 * squad behind a fade. The penalty's message is held until the end of the second.
 */
#include "world/WorldMain.h"

#include "combat/BuffManager.h"
#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "combat/previews/CharRTManager.h"
#include "combat/previews/RT_Team.h"
#include "data/items/ItemInfo.h"
#include "data/maps/ZoneInfo.h"
#include "data/npcs/BedInfo.h"
#include "data/texts/TextData.h"
#include "foundation/Extension.Text.h"
#include "foundation/GameColor.h"
#include "foundation/GameCtrl.h"
#include "foundation/GameType.h"
#include "monsters/NPC.h"
#include "monsters/TeamDrone.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/inventory/UserInventory.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "player/story/MissionManager.h"
#include "player/story/UserEvent.h"
#include "player/story/UserTutorial.h"
#include "presentation/sound/SoundManager.h"
#include "ui/NOTICE.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldHud.h"
#include "ui/UIWindowWorldMain.h"
#include "ui/framework/UIWindowManager.h"
#include "ui/widgets/UIFade.h"
#include "windows/camp/UIWindowNPCBed.h"
#include "windows/story/UIWindowGameOver.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/GameTimeManager.h"
#include "world/GateManager.h"
#include "world/MinimapCamera.h"

namespace {

constexpr int kPenaltyLevel = 6;        // below the highest level of the squad's characters nothing is lost
constexpr float kGameOverScale = 0.6f;  // the time scale while the game-over window is awaited
constexpr Vec3 kStaggerFrom(11, -2.7f, 0), kStaggerTo(8, -2.7f, 0);  // the leader's last steps into the camp
constexpr float kStaggerTime = 3;                                    // seconds

int RoundEven(double value) { return Math::RoundToInt(value); }

void SetEveryNPC(bool enabled) {
  if (!BgManager::IsValid()) return;
  for (const Ref<NPC>& npc : BgManager::Inst()->Npcs) {
    if (npc) npc->SetEnable(enabled);
  }
}

void SetWindowsActive(bool active) {
  for (const Ref<UIWindow>& window : {UIWindowManager::Find<UIWindowWorldMain>().As<UIWindow>(),
                                      UIWindowManager::Find<UIWindowWorldHud>().As<UIWindow>(),
                                      UIWindowManager::Find<UIWindowControl>().As<UIWindow>()}) {
    if (window) window->GetNode().SetActive(active);
  }
}

}  // namespace

// The state is set before the window's delay begins, so an aircraft call that reaches its boarding
// check in that time waits for the outcome. The penalty is taken at once, while the leader's
// position is still where the game ended.
void WorldMain::GameOver(float delay) {
  GameOverState = eGameOverState::Start;
  GateManager::Stop();
  OnGameOverPenalty();
  SetEnableUI(false);
  StartRoutine(_PopupGameOver(delay));
}

void WorldMain::OnGameOverPenalty() {
  if (USER::GetMaxCharLv() < kPenaltyLevel || USER::Tutorial()->IsAfterFall()) return;
  const Shared<UserInventory> inventory = USER::Inventory();
  std::vector<Shared<UserItemData>> candidates;
  for (const Shared<UserItemData>& item : inventory->Datas) {
    // Only carried items that may be dropped count. Each inventory entry is one candidate, so an
    // item spread over several entries is likelier to be chosen.
    if (!item->IsStorage() && item->Data && item->Data->IsFailDrop) candidates.push_back(item);
  }
  if (candidates.empty()) return;

  // The index relies on Rng::Int leaving out its upper bound; the list is known not to be empty
  // here.
  const Shared<UserItemData> chosen = candidates[Rng::Int(0, static_cast<int>(candidates.size()))];
  const std::string itemID = chosen->ID;
  const int quality = chosen->Quality();
  const int cap = RoundEven(chosen->Data->StackMax * 0.5);
  // Only the chosen quality is dropped, so only it is counted: the notice names no more than was lost.
  int total = 0;
  for (const Shared<UserItemData>& item : inventory->FindAll(itemID, quality, eStorageType::Inventory)) {
    total += item->Count();
  }
  // Between 5 and 15 percent of what is held is lost. With 400 held and a StackMax of 100, the
  // draw gives 20 to 60 and the cap cuts it to 50. With 4 held, it rounds to 0 or 1, and 0 becomes
  // 1.
  int n = RoundEven(Rng::Float(0.05f, 0.15f) * static_cast<float>(total));
  if (n < 1) {
    n = 1;
  } else if (n > cap) {
    n = cap;
  }
  n = std::min(n, total);
  GameUtil::DropItem(CharManager::LeaderPos(), itemID, quality, n, true);

  // The shared handle keeps the item's data readable here, even if the drop used up its entry.
  const std::string lost = Format("{0} x{1}", ITEM_INFO::GetName(chosen->Data, quality), n);
  GameOverPenaltyMsg = STRING::GetFormat("TXT_MSG_GAME_OVER_PANALTY",
                                         Extension::GetColorText(lost, GameColor::GetGrade(chosen->Data->ItemGrade)));
}

Routine WorldMain::_PopupGameOver(float delay) {
  // The slowed time lasts until Revival or _ReturnBasecamp sets the scale back to 1.
  GameCtrl::SetTimeScale(kGameOverScale);
  co_await Seconds{delay};
  UIWindowManager::Show<UIWindowGameOver>();
}

// A fallen character is revived, while one still alive is only healed and made invincible, with
// the same 1 and 3. An empty reference, such as a missing drone, is skipped.
void WorldMain::Revive(Ref<BaseChar> c) {
  if (!c) return;
  if (!c->IsLive()) {
    c->OnRevive(1, 3, 0.1f);
  } else {
    c->RecoveryHP(1);
    c->SetInvincible(3);
  }
}

void WorldMain::Revival() {
  // Revive, unlike any other state that follows Start, tells a waiting aircraft call to go on with
  // its flight.
  GameOverState = eGameOverState::Revive;
  // Spends the flag that _Sleep sets.
  USER::Data()->IsRevive = false;
  GameCtrl::SetTimeScale(1);
  SetEnableUI(true);
  const Ref<CharManager> chars = CharManager::Inst();
  // The loop walks a copy, so a change to the team list during a revival cannot upset it.
  for (const Ref<TeamChar>& member : std::vector(chars->Teams)) Revive(member);
  Revive(chars->GetDroneBF());
  SoundManager::PlaySound("S_UI_RECOVER");
}

void WorldMain::GoBasecamp() {
  // The aircraft call must end before the state becomes None. One still flying in would find no
  // game over at its check and move the squad to its own destination.
  StopAircraft();
  GameOverState = eGameOverState::None;
  GoBaseCampCoroutine = StartRoutine(_ReturnBasecamp());
}

Routine WorldMain::_ReturnBasecamp() {
  GameCtrl::SetTimeScale(1);
  const Ref<UIWindowManager> windows = UIWindowManager::Inst();
  windows->ClearWindow();
  windows->SetEnabledDialog(false);
  CurWorldMode = eWorldMode::None;
  UIWindowManager::Show<UIWindowWorldMain>();
  UIWindowManager::Show<UIWindowWorldHud>();
  UIWindowManager::Show<UIWindowControl>();
  // The windows are opened but kept inactive through the stagger; _ComeBaseCamp wakes them again.
  SetWindowsActive(false);
  UIFade::Set(eFadeType::Out, 0.5f);
  co_await RealSeconds{1};

  // The move is awaited, so that the steps below act on the camp's characters and not on those of
  // the zone left behind.
  co_await _MoveMap(ZONE_INFO::GetBasecamp()->ZoneDateID, kStaggerFrom);

  SetActiveUI(false);
  SetEnableUI(false);
  USER::Data()->World->SetBasecamp();
  BuffManager::Inst()->RemoveAllBuff();
  SetEveryNPC(false);
  const Ref<CharManager> chars = CharManager::Inst();
  // Everyone is switched off first and then the leader alone is switched on again, so that only
  // she is seen coming in.
  for (const Ref<TeamChar>& member : std::vector(chars->Teams)) {
    if (member) member->SetEnableChar(false);
  }
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (leader) {
    leader->SetEnableChar(true);
    leader->LoadShadow();
    leader->SetFlip(false);
    leader->ResetAim(0);
    leader->RecoveryHP(GameType::GameOverRecoveryRatio);
    leader->Play("1HW_Gun/1HW_S_Run", leader->AnimTrackBase(), true, 0);
  }
  co_await RealSeconds{0.1f};

  UIFade::Set(eFadeType::In, 1);
  for (float elapsed = 0; elapsed <= kStaggerTime; elapsed += Clock::Delta()) {
    // The blend runs from 0 to 1 over the three seconds: at 1.5 it is 0.5, which puts the leader
    // at x 9.5, midway between 11 and 8.
    if (leader) leader->SetPos(Math::Blend(kStaggerFrom, kStaggerTo, elapsed / kStaggerTime));
    co_await NextFrame{};
  }
  if (leader) leader->Play(eAnimClipType::Dying, leader->AnimTrackBase(), true, 0.3f);
  co_await RealSeconds{1};
  ComeBaseCamp();
}

void WorldMain::ComeBaseCamp() {
  // The first routine is stopped before the second starts, so that its stagger cannot move the
  // leader while the squad is being placed.
  GoBaseCampCoroutine.Stop();
  GoBaseCampCoroutine = nullptr;
  ComeBaseCampCoroutine = StartRoutine(_ComeBaseCamp());
}

Routine WorldMain::_ComeBaseCamp() {
  UIFade::Set(eFadeType::Out, 1);
  co_await RealSeconds{1.5f};

  SetEveryNPC(true);
  const Ref<CharManager> chars = CharManager::Inst();
  for (const Ref<TeamChar>& member : std::vector(chars->Teams)) {
    if (!member) continue;
    member->SetEnableChar(true);
    member->EndRecovery();
    // Those who fell stand up again with the others; their hit boxes and looks come back with it.
    member->OnRevive(GameType::GameOverRecoveryRatio, 0, 0);
    member->ResetChar();
    member->Look({1, 0, 0});
    member->ResetAim(0);
  }
  if (const Ref<TeamDrone> drone = chars->GetDroneBF()) drone->UpdateHP(true, true);
  UIWindowManager::Inst()->SetEnabledDialog(true);
  SetWindowsActive(true);
  if (const auto overlay = UIWindowWorldMain::Inst(); overlay && overlay->Minimap) overlay->Minimap->Refresh();
  // The windows are active again, but input stays off until the fade's callback below.
  SetEnableUI(false);
  chars->MoveTeams(USER::Data()->World->LastPos, false);
  // The squad has just jumped to another place, so the camera, minimap and background are brought
  // up to date before the fade shows them.
  CameraFollow::ForceUpdate();
  MinimapCamera::ForceUpdate();
  BgManager::ForceUpdate();
  co_await RealSeconds{0.3f};

  UIFade::Set(eFadeType::In, 1, {this, [this] {
                                   SetActiveUI(true);
                                   SetEnableUI(true);
                                   if (GameOverPenaltyMsg.empty()) return;
                                   // Taking the message out leaves it empty, so one penalty is
                                   // announced once.
                                   NOTICE::Show(std::exchange(GameOverPenaltyMsg, {}), 0, 0, 4);
                                 }});
}

void WorldMain::Sleep(Shared<const BedInfo> bed) { StartRoutine(_Sleep(bed)); }

Routine WorldMain::_Sleep(Shared<const BedInfo> bed) {
  SetEnableUI(false);
  UIFade::Inst()->SetResource("", "UI_Sleep", 1);
  UIFade::Set(eFadeType::Out, 1);
  co_await RealSeconds{3};

  UIWindowManager::Close<UIWindowNPCBed>();
  const Ref<CharManager> chars = CharManager::Inst();
  for (const Ref<TeamChar>& member : std::vector(chars->Teams)) {
    if (!member) continue;
    member->UpdateHP(true, true);
    member->ResetAim(0.1f);
  }
  // Those resting in the camp are healed too, to what their previews can take.
  for (const Shared<UserChar>& saved : USER::Data()->CharList) {
    // A slot other than 0 means a squad member, already healed above. Without a preview to read
    // MaxHP from, the saved HP stays as it was.
    if (saved->TeamSlot != 0 || !CharRTManager::IsValid()) continue;
    const Ref<ICharRT> rt = CharRTManager::Inst()->Get(saved->CharID);
    const Ref<SceneNode> node = rt ? rt->GetSceneObject() : nullptr;
    if (const Ref<RT_Team> preview = node ? node->Get<RT_Team>() : nullptr) saved->HP = preview->MaxHP;
  }
  GameTimeManager::Inst()->ForceTomorrow();
  if (bed) {
    BuffManager::Inst()->AddBuff({}, true, bed->BuffID, {}, bed->DeBuffDuration, bed->BuffValue1, bed->BuffValue2, 0);
  }
  MissionManager::Inst()->RecordMissionCount(eMissionType::Sleeping, {}, 1);
  // Grants the revival flag that Revival clears when it is used.
  USER::Data()->IsRevive = true;
  UIFade::Set(eFadeType::In, 1, {this, &WorldMain::OnAfterSleep});
}

void WorldMain::OnAfterSleep() {
  SetEnableUI(true);
  GameUtil::PlayEvent(eEventType::Repair_O_22);
  const Shared<UserWorld> world = USER::Data()->World;
  // The rest concerns a hunter already enabled by the dawn countdown; before that, waking up ends
  // here.
  if (!world->EnableHunter) return;
  MissionManager::Inst()->ShowMonologue("H0005");
  world->ResetSpawnedHunter();
}
