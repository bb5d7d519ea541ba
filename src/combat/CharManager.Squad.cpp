/*
 * Builds the squad and its drones from the saved user data, keeps whoever holds slot 1 wired up as
 * leader, and works out the values the squad shares. A change runs along one path: Teams or its
 * slots change, UpdateLeader looks up slot 1 again, UpdateTeamOption recomputes the shared values
 * and the target range, and UpdateTeamFollow sorts Teams and hands out places. Loading the saved
 * squad puts these steps off until everybody is in, so that they run once. Drones live in a map of
 * their own, but follow the same leader.
 */
#include "combat/CharManager.h"

#include "combat/ObjectManager.h"
#include "combat/PlayData.h"
#include "combat/TargetManager.h"
#include "combat/TeamChar.h"
#include "combat/body/PickCollider.h"
#include "combat/previews/CharRTManager.h"
#include "combat/previews/RT_Team.h"
#include "data/common/CommonInfo.h"
#include "data/items/ItemInfo.h"
#include "data/monsters/MonsterInfo.h"
#include "data/squad/DroneStatInfo.h"
#include "data/squad/FormationInfo.h"
#include "data/squad/TacticalInfo.h"
#include "data/texts/TextData.h"
#include "engine/render/Camera.h"
#include "foundation/Extension.Collections.h"
#include "foundation/GameType.h"
#include "foundation/Util.Scene.h"
#include "foundation/Util.Screen.h"
#include "monsters/Monster_PC_BigFoot.h"
#include "monsters/Monster_PC_EB.h"
#include "monsters/TeamTactical.h"
#include "player/GameUtil.Camp.h"
#include "player/GameUtil.Inventory.h"
#include "player/GameUtil.Squad.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserNPC.h"
#include "player/inventory/UserItemData.h"
#include "player/map/UserWorld.h"
#include "player/squad/UserChar.h"
#include "player/story/UserTutorial.h"
#include "ui/AimDialog.h"
#include "ui/NOTICE.h"
#include "ui/TeamDialog.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"
#include "world/CameraAlphaChecker.h"
#include "world/CameraFollow.h"
#include "world/FogManager.h"
#include "world/MinimapCamera.h"

namespace {

using TeamChars = std::vector<Ref<TeamChar>>;

// Also the list of drones that may come out: SpawnSavedDrones passes over a saved one whose id has
// no slot here.
const OrderedMap<std::string, int> DroneSlot{{CharManager::DroneEB, 5}, {CharManager::DroneBF, 6}};
// Where each team slot is put down, from the leader, before it walks to its place in the formation.
const OrderedMap<int, Vec2> TeamPosDic{{1, {0, 0}},         {2, {-0.5f, 0}},    {3, {-0.5f, 0.5f}},
                                       {4, {-0.5f, -0.5f}}, {5, {-0.6f, 0.5f}}, {6, {0.3f, -0.5f}}};

// For slot 5 and a base of (10, 4) this gives (9.4, 4.5).
Vec3 PlaceOf(int teamSlot, Vec3 base) { return base + ToVec3(TeamPosDic.Get(teamSlot)); }

// The stop drops any walk begun before the move, which would otherwise lead away from the new
// place.
void PutDown(BaseChar& c, int teamSlot, Vec2 pos) {
  c.SetPos(PlaceOf(teamSlot, ToVec3(pos)));
  c.StopMove();
}

// Either is enough: an injured character counts as down even while it is live.
bool IsDown(const BaseChar& c) { return c.IsInjury() || !c.IsLive(); }

// Takes the list by value and thins out that copy, so Teams keeps its members and the order stays.
// A caller may therefore change Teams while it walks the result.
template <class Test>
TeamChars Those(TeamChars teams, Test test) {
  std::erase_if(teams, [&](const Ref<TeamChar>& t) { return !test(*t); });
  return teams;
}

// A saved HP above zero is put back as it was. Zero means the character was saved fallen, and it
// is brought back by a ratio that depends on the tutorial. A negative value matches neither test
// and leaves the HP that SetByData gave.
void RestoreHP(TeamChar& t, int savedHP) {
  if (savedHP > 0) t.ChangeHP(savedHP, false);
  if (savedHP == 0) t.RecoveryHP(USER::Tutorial()->IsAfterFall() ? 1 : GameType::GameOverRecoveryRatio);
}

// What a character was doing in one role must not run on in the other.
void ChangeSlot(TeamChar& t, int slot) {
  // UnderAttack is the leader's link to the fire control. It is cleared for both characters in a
  // trade, and UpdateLeader then gives it to the new leader, so it must run after this.
  t.SetTarget(nullptr);
  t.StopMove();
  t.SetUpSpeed(false);
  t.IsPressShoot = false;
  t.UnderAttack = nullptr;
  t.SetTeamSlot(slot);
  if (t.TeamDialog) t.TeamDialog->UpdateNameColor();
}

// The target manager has to exist by now; the others are optional in a scene and are skipped when
// absent.
void BindViewsTo(Ref<SceneNode> leader) {
  TargetManager::Inst()->SetFollow(leader);
  if (CameraAlphaChecker::IsValid()) CameraAlphaChecker::Inst()->SetPlayer(leader);
  if (CameraFollow::IsValid()) CameraFollow::Inst()->SetPlayer(leader, false);
  if (MinimapCamera::IsValid()) MinimapCamera::Inst()->SetPlayer(leader, false);
  if (FogManager::IsValid()) FogManager::Inst()->Owner = leader;
}

// In hundredths of a unit. The maximum only limits what numbers add: a longer gun keeps its range.
float SquadRange(const TeamChars& teams) {
  // With a maximum of 1000, a bonus of 50 and four in the squad, a longest gun of 800 gives 800 +
  // 150 = 950, one of 900 is held to 1000, and one of 1200 stays at 1200.
  float range = 0;
  for (const Ref<TeamChar>& t : teams) range = std::max(range, t->GetRange());
  const float max = COMMON_INFO::GetValue<float>("SquadTargetingMax");
  // Counts the companions, so a leader alone gets no bonus. The signed size keeps the subtraction
  // from wrapping round.
  const float bonus = COMMON_INFO::GetValue<float>("SquadTargetingBonus") * static_cast<float>(std::ssize(teams) - 1);
  return range < max ? std::min(range + bonus, max) : range;
}

}  // namespace

Ref<TeamChar> CharManager::LeaderInst() { return IsValid() ? Inst()->Leader : nullptr; }

// Without a leader this is the origin, which can't be told from a leader who stands there. Where
// that matters, test LeaderInst first.
Vec3 CharManager::LeaderPos() {
  const Ref<TeamChar> leader = LeaderInst();
  return leader ? leader->GetNode().Position() : Vec3();
}

Vec3 CharManager::LeaderCenter() {
  const Ref<TeamChar> leader = LeaderInst();
  return leader && !leader->IsSpawning ? leader->Center() : Vec3();
}

void CharManager::CreateTeamChar() {
  // Made before the characters, because UpdateLeader at the end attaches it to the leader.
  Pick = PickCollider::Create();
  // Nobody is active or updated yet. Each update would otherwise work on a squad still half
  // loaded.
  for (const Shared<UserChar>& saved : USER::GetTeams()) CreateTeamChar(saved->TeamSlot, false, false);
  UpdateLeader();
  UpdateTeamOption();
  UpdateTeamFollow();
}

// Gives null when the slot has no saved character, but still runs the updates if asked to.
Ref<TeamChar> CharManager::CreateTeamChar(int teamSlot, bool active, bool update) {
  const Shared<UserChar> saved = USER::GetTeam(teamSlot);
  const Ref<TeamChar> t = saved ? CreateChar<TeamChar>({}) : nullptr;
  if (t) {
    // Copied before SetByData gets the record, so that RestoreHP works from the saved figure
    // whatever happens to it in there.
    const int savedHP = saved->HP;
    t->SetByData(saved);
    t->IsUpdate = true;
    RestoreHP(*t, savedHP);
    // Has to come before the updates below, since GetTeamChar finds the leader by searching Teams.
    Teams.push_back(t);
    t->SetActive(active);
    // The leader can't be placed by his own position, so slot 1 starts from the last saved one.
    // One created hidden gets no place here; MoveTeams gives it one.
    if (active) t->SetPos(PlaceOf(teamSlot, teamSlot < 2 ? USER::Data()->World->LastPos : LeaderPos()));
  }
  if (update) {
    UpdateLeader();
    UpdateTeamOption();
  }
  return t;
}

// Takes the character off Teams and clears Leader before it is deleted, so that neither still
// holds it. An unknown id deletes nobody, yet the update runs if asked for.
void CharManager::DeleteTeamChar(const std::string& charID, bool update) {
  if (const Ref<TeamChar> t = GetTeamChar(charID)) {
    std::erase(Teams, t);
    if (Leader == t) Leader = nullptr;
    DeleteChar(t);
  }
  if (update) UpdateTeamOption();
}

// Safe to repeat, as it only looks up slot 1 and binds again. With slot 1 empty it stops early,
// and the camera, fog and other views keep their former binding.
void CharManager::UpdateLeader() {
  Leader = GetTeamChar(1);
  if (!Leader) return;
  // Asks for the window at each call instead of capturing it, because the window may be closed
  // while the leader lives on.
  Leader->UnderAttack = [] { return UIWindowControl::This && UIWindowControl::This->IsPressShoot; };
  if (Pick) Pick->Set(Leader->NodeRef());
  if (Leader->AimDialog) Leader->AimDialog->SetActive(true);
  BindViewsTo(Leader->NodeRef());
  if (const auto window = UIWindowWorldMain::Inst(); window && window->Minimap) window->Minimap->UpdateIcons(Teams);
}

// An empty slot, or the leader's own, changes nothing. For slot 3, the old leader moves to 3 and
// the member there to 1.
void CharManager::SetLeader(int slot) {
  // Looked up before any slot changes: in mid-trade both characters hold the same slot, and a
  // search could find the wrong one.
  const Ref<TeamChar> next = GetTeamChar(slot);
  if (!next || next == Leader) return;
  if (Leader) ChangeSlot(*Leader, slot);
  ChangeSlot(*next, 1);
  UpdateLeader();
  UpdateTeamFollow();
}

void CharManager::UpdateTeamOption() {
  // Read first, because UpdateSquadValue recomputes it and the comparison below needs the old
  // figure.
  const int grenadeMax = PlayData::SquadInst()->GrenadeMax;
  PlayData::Inst()->UpdateSquadValue(this);
  // A member whose skill raised the maximum has left, or forgotten it: the pack keeps no more than the new one.
  if (PlayData::SquadInst()->GrenadeMax < grenadeMax) GameUtil::StowSurplusGrenades();
  // Without a leader there is no centre for the range, so SearchRadius and the target area keep
  // their last values.
  if (Leader) {
    const float range = SquadRange(Teams);
    // SearchRadius and the target manager get world units, while the object manager is handed the
    // unconverted range.
    SearchRadius = Util::ConvertWP(range);
    TargetManager::Inst()->UpdateRange(Leader->NodeRef(), Leader->LocalCenter, SearchRadius);
    ObjectManager::Inst()->OnChangeRange(range);
  }
  if (FogManager::IsValid()) FogManager::Inst()->UpdateDiscovery();
  if (UIWindowControl::This) UIWindowControl::This->UpdateGrenade();
}

Shared<const FormationInfo> CharManager::GetFormationData(bool isPlay) {
  // The timed formation needs both the request and one that is playing; in every other case the
  // saved one is given.
  return isPlay && IsValid() && Inst()->IsPlayFormation() ? Inst()->PlayFormationData : USER::Data()->FormationData;
}

void CharManager::UpdateTeamFollow() {
  UpdateLeaderFollow();
  UpdateMemberFollow();
}

// Only a formation of the fixed kind gives real points. Otherwise all slots from 2 to 6, the
// drones' included, get a zero point.
void CharManager::UpdateLeaderFollow() {
  if (!Leader) return;
  const auto formation = GetFormationData(false);
  const bool isFixed = formation && formation->PositionType == ePositionType::Fixed;
  std::map<int, Vec2> points;
  for (int slot = 2; slot <= 6; ++slot) points[slot] = isFixed ? FORMATION_INFO::GetPos(formation, slot) : Vec2();
  Leader->SetFollower(points, static_cast<int>(Teams.size()));
  // A new leader may have been a member until now and would go on following the old one.
  Leader->UnFollow();
}

void CharManager::UpdateMemberFollow() {
  // SetLeader trades slot numbers without moving anyone in the list, so the order by slot is
  // restored here.
  std::stable_sort(Teams.begin(), Teams.end(),
                   [](const auto& a, const auto& b) { return a->TeamSlot() < b->TeamSlot(); });
  for (const Ref<TeamChar>& t : Teams) {
    if (t == Leader) continue;
    t->SetFollow(Leader, t->TeamSlot());
    // The counterpart of UpdateLeader, which switches on the leader's own: a former leader loses
    // it here.
    if (t->AimDialog) t->AimDialog->SetActive(false);
  }
  for (const auto& [id, drone] : Drones) drone->SetFollow(Leader, DroneSlot.Get(id));
}

void CharManager::PlayFormation(Shared<const FormationInfo> data) {
  // A formation asked for while another plays is dropped, neither queued nor used to extend the
  // first.
  if (data && !IsPlayFormation()) StartRoutine(_PlayFormation(data));
}

// Takes the data by value, so that the routine holds its own share across the wait.
Routine CharManager::_PlayFormation(Shared<const FormationInfo> data) {
  SetPlayFormation(data);
  // A duration of zero or less skips the wait, and the formation is taken off again at once.
  if (data->Duration > 0) co_await Seconds{data->Duration};
  SetPlayFormation(nullptr);
}

// Also ends a formation when given null. The data is set first so that GetFormationData already
// answers with it, and the members' stats are refreshed before the squad's values are gathered
// from them.
void CharManager::SetPlayFormation(Shared<const FormationInfo> data) {
  PlayFormationData = data;
  UpdateTeamStat();
  UpdateTeamOption();
}

void CharManager::CheckDrone() {
  const size_t before = Drones.size();
  if (GameUtil::IsBaseCamp()) {
    // Goes through the ids, as RemoveDrone takes entries out of the map.
    for (const std::string& id : Drones.Keys()) RemoveDrone(id);
    // Undoes the OnDie that MoveTeams reports for a fallen walker, so it can come out again on the
    // next trip.
    if (const Shared<UserNPC> walker = USER::GetNPC(DroneBF, true)) walker->OnRevive();
  } else {
    SpawnSavedDrones();
  }
  // Comparing sizes is enough, because one call either only removes drones or only adds them.
  if (Drones.size() != before) UpdateMemberFollow();
}

// May be called again at any time: drones already out are kept, and the dead are passed over. One
// that can't be created is not stored, so the map holds no empty entries from here.
void CharManager::SpawnSavedDrones() {
  for (const Shared<UserNPC>& npc : USER::Data()->GetDrones()) {
    if (Drones.Contains(npc->ID) || !npc->IsLive() || !DroneSlot.Contains(npc->ID)) continue;
    if (const Ref<TeamDrone> drone = CreateDrone(npc, DroneSlot.Get(npc->ID))) Drones[npc->ID] = drone;
  }
  // Done on every call and not just for new drones, so that a scout already out learns of a walker
  // that joins later.
  const auto scout = GetDroneEB().As<Monster_PC_EB>();
  if (scout && GetDroneBF()) scout->SetBigFoot(GetDroneBF().As<Monster_PC_BigFoot>());
}

void CharManager::RemoveDrone(const std::string& npcID) {
  // Fetched before the entry goes, since the map is where the reference is found. If there was
  // none, DeleteChar ignores the null.
  const Ref<TeamDrone> drone = Drones.Get(npcID);
  Drones.Remove(npcID);
  DeleteChar(drone);
}

Ref<TeamDrone> CharManager::GetDroneEB() const { return Drones.Get(DroneEB); }

Ref<TeamDrone> CharManager::GetDroneBF() const { return Drones.Get(DroneBF); }

namespace {

// A body of the wrong class is not left in the world.
template <class T>
Ref<T> CreateSupport(const Shared<const MonsterInfo>& row, Vec3 pos) {
  // A missing row gives no body, and the null passes through the cast and DeleteChar without
  // effect.
  const Ref<EnemyChar> body = row ? CharManager::CreateEnemy(row->MonterAI, pos) : nullptr;
  const Ref<T> unit = body.As<T>();
  if (!unit) CharManager::DeleteChar(body);
  return unit;
}

}  // namespace

// Gives null if the grade is not above 0, or if the stats or a body of the right class are
// lacking. The caller must put the result in Drones; nothing here lists it there.
Ref<TeamDrone> CharManager::CreateDrone(Shared<UserNPC> npc, int teamSlot) {
  const auto stat = npc && npc->Grade > 0 ? DRONE_STAT_INFO::Get(npc->ID, npc->Grade) : nullptr;
  if (!stat) return {};
  const auto monster = MONSTER_INFO::Get(stat->DroneStatID);
  const Vec3 pos = PlaceOf(teamSlot, LeaderPos());
  const Ref<TeamDrone> drone = CreateSupport<TeamDrone>(monster, pos);
  if (!drone) return {};
  drone->SetByData(monster, stat, stat->Upgrade, pos);
  // Switched on last, when the data is in place.
  drone->IsUpdate = true;
  return drone;
}

// The unit is entered in neither Teams nor Drones, so it gets no slot and the squad's follow
// orders don't reach it.
Ref<TeamTactical> CharManager::CreateTactical(Shared<UserNPC> npc) {
  const auto info = npc && npc->Grade > 0 ? TACTICAL_INFO::Get(npc->ID) : nullptr;
  if (!info) return {};
  const auto monster = MONSTER_INFO::Get(TACTICAL_INFO::GetSpawnID(info, npc->Grade));
  // Half the width of the widened camera bounds, left of the leader. With bounds 18 wide and the
  // leader at x 20, the unit starts at x 11.
  const Vec3 offScreenLeft = LeaderPos() - Vec3(Util::GetCameraBounds(Camera::Main(), 1.5f, 1).size.x / 2, 0, 0);
  const Ref<TeamTactical> unit = CreateSupport<TeamTactical>(monster, offScreenLeft);
  if (!unit) return {};
  unit->SetByData(monster, info, npc->Grade, offScreenLeft);
  unit->IsUpdate = true;
  return unit;
}

void CharManager::MoveTeams(Vec2 pos, bool activeEnable) {
  // Those down stay in the camp to recover, and the player is told who, and that a word there brings them back.
  std::vector<std::string> left;
  // Walks a filtered copy, because sending someone to the camp may change Teams.
  for (const Ref<TeamChar>& t : Those(Teams, [](const TeamChar& t) { return t.IsMember() && IsDown(t); })) {
    left.push_back(t->GetName());
    GameUtil::SendBaseCamp(t);
  }
  if (left.size() == 1) {
    NOTICE::Show(STRING::GetFormat("TXT_MSG_LEFT_TO_RECOVER", left.front()), 0, 0, 5);
  } else if (!left.empty()) {
    // More than one: "A, B and C stay", in the words of the language.
    const std::string last = left.back();
    // For A, B and C the last name is set aside and the message gets "A, B" and "C" as separate
    // arguments.
    left.pop_back();
    NOTICE::Show(STRING::GetFormat("TXT_MSG_LEFT_TO_RECOVER_MANY", Strings::Join(left, ", "), last), 0, 0, 5);
  }
  // Settled before anyone is put down, so that a walker lost here isn't moved along. It is removed
  // only if its saved record is found to be marked as dead.
  if (const Ref<TeamDrone> walker = GetDroneBF(); walker && IsDown(*walker)) {
    if (const Shared<UserNPC> npc = USER::GetNPC(DroneBF, false)) {
      npc->OnDie();
      RemoveDrone(DroneBF);
    }
  }
  for (const Ref<TeamChar>& t : Teams) {
    PutDown(*t, t->TeamSlot(), pos);
    if (activeEnable) t->SetActive(true);
  }
  for (const auto& [id, drone] : Drones) PutDown(*drone, DroneSlot.Get(id), pos);
}

Ref<TeamChar> CharManager::GetTeamChar(const std::string& charID) const {
  return Extension::FindFirst(Teams, [&](const Ref<TeamChar>& t) { return t->CharID() == charID; });
}

Ref<TeamChar> CharManager::GetTeamChar(int teamSlot) const {
  return Extension::FindFirst(Teams, [&](const Ref<TeamChar>& t) { return t->TeamSlot() == teamSlot; });
}

// The index counts places among the able, not in Teams, so turns shift as that list changes. If A
// of A, B and C has thrown and is then stunned, the list is B and C, index 1 picks C, and B waits.
// An index that no longer fits starts again at 0.
Ref<TeamChar> CharManager::GetTeamCharByGrenade() {
  const TeamChars able = Those(Teams, [](const TeamChar& t) { return t.IsLive() && !t.IsSturn(); });
  if (able.empty()) return {};
  if (!Util::Compare(GrenadeIndex, 0, static_cast<int>(able.size()))) GrenadeIndex = 0;
  return able[GrenadeIndex++];
}

TeamChars CharManager::GetValidTeams() const {
  return Those(Teams, [](const TeamChar& t) { return t.IsValid() && !IsDown(t); });
}

TeamChars CharManager::GetEatTeams() const {
  // Narrows GetValidTeams, so whoever is down is already out.
  return Those(GetValidTeams(), [](const TeamChar& t) { return !t.IsSturn() && !t.IsRecovery; });
}

UserItems CharManager::GetTeamNeedRepairItems() const {
  UserItems worn;
  for (const Ref<TeamChar>& t : Teams) {
    for (const Shared<ItemData>& item : t->EquipedItems) {
      const Shared<UserItemData> saved = item.As<UserItemData>();
      // The margin leaves out trifling wear: an item at 0.995 is not listed, one at 0.98 is. Items
      // with no saved record, or of a kind that doesn't wear, are left out too.
      if (saved && ITEM_INFO::UseDurability(item->Data) && item->DurabilityRate() <= 0.99f) worn.push_back(saved);
    }
  }
  return worn;
}

// Must stay above the int version, which uses it: a specialization has to be declared before its
// first use.
template <>
float CharManager::GetTeamValue<float>(eOptionType type) const {
  float sum = 0;
  for (const Ref<TeamChar>& t : Teams) sum += t->GetValue<float>(type);
  return sum;
}

// Rounds the sum and not the parts: three members with 0.4 each give 1.2 and so 1, where rounding
// each first would give 0.
template <>
int CharManager::GetTeamValue<int>(eOptionType type) const {
  return Math::RoundToInt(GetTeamValue<float>(type));
}

void CharManager::UpdateTeamStat() {
  // Walks a copy, so a change to Teams during a stat update can't upset the loop.
  for (const Ref<TeamChar>& t : TeamChars(Teams)) t->UpdateStat(false, true);
}

void CharManager::UpdateTeamStat(int teamSlot) {
  if (const Ref<TeamChar> t = GetTeamChar(teamSlot)) t->UpdateStat(false, true);
}

void CharManager::SetTeamFireType(const std::string& fireTypeID) {
  // The saved choice is renewed before the members are told to refresh.
  USER::Data()->FireTypeID = fireTypeID;
  USER::Data()->UpdateFireType();
  for (const Ref<TeamChar>& t : Teams) t->UpdateFireType();
}

void CharManager::UpdateTeamLight() {
  for (const Ref<TeamChar>& t : Teams) {
    t->UpdateLightPoint();
    t->UpdateHeadScope();
  }
  if (!CharRTManager::IsValid()) return;
  for (const auto& preview : CharRTManager::Inst()->List) {
    if (const Ref<RT_Team> t = preview->GetSceneObject()->Get<RT_Team>()) t->UpdateHeadScope();
    // Redrawn for every preview, also one that has no RT_Team.
    CharRTManager::Inst()->UpdateFrame(preview, false);
  }
}

void CharManager::SetEnableTeams(bool enabled) {
  for (const Ref<TeamChar>& t : Teams) t->SetEnableChar(enabled);
  for (const auto& [id, drone] : Drones) drone->SetEnableChar(enabled);
}

// Unlike SetEnableTeams this leaves the drones as they are, but the pick collider goes with the
// squad.
void CharManager::SetTeamUpdate(bool isUpdate) {
  for (const Ref<TeamChar>& t : Teams) t->IsUpdate = isUpdate;
  Util::SetActive(Pick, isUpdate);
}
