/*
 * Drives four bosses: a commander and his variant, a gang leader and an attack helicopter. A think
 * in UpdateBattle queues moves, pauses and shots, MoveAble decides whether a new choice may be
 * made, and counters carry the rhythm of the fight from think to think. InitAIBattle must
 * therefore run first, to load the fire rows and reset those counters. The commander's loop calls
 * PlayStage, PlayCycle and PlayRadio, which the variant replaces. Deaths go their own ways: the
 * commander may walk off with the camera on him, and the helicopter falls in a routine that can
 * outlive it.
 */
#include "monsters/factions/FactionBosses.h"

#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/PlayFireData.h"
#include "combat/TeamChar.h"
#include "combat/fire/FireData.h"
#include "engine/anim/SkeletonView.h"
#include "foundation/Util.Random.h"
#include "player/GameUtil.Story.h"
#include "player/USER.h"
#include "player/map/UserSpawn.h"
#include "player/story/UserEvent.h"
#include "presentation/effects/PlayEffect.h"
#include "world/BgManager.h"
#include "world/CameraFollow.h"
#include "world/Gate.h"
#include "world/SpawnManager.h"
#include "world/WorldMain.h"

REGISTER_COMPONENT(Monster_Battle_N_APEX_Marcus);
REGISTER_COMPONENT(Monster_Battle_N_APEX_Marcus_V1);
REGISTER_COMPONENT(Monster_Battle_N_SC_Hikan);
REGISTER_COMPONENT(Monster_Battle_N_APEX_Heli);

namespace {

constexpr float kNoGateExit = 22;  // how far right he walks on a map without a right-hand gate
constexpr float kFadeTime = 0.5f;

Shared<FireData> Summoning(const std::string& weaponID) {
  return FireData::Create(weaponID)->SetSpawnData(eSpawnEffectType::WARNING);
}

Vec3 DropDown() { return Math::Normalize(Util::RandAngle({0, -1, 0}, -30, 30)); }

void FollowWithCamera(Ref<SceneNode> node) {
  if (CameraFollow::IsValid() && node) CameraFollow::Inst()->SetPlayer(node, false);
}

void EnableControls(bool enabled) {
  if (WorldMain::IsValid()) WorldMain::Inst()->SetEnableUI(enabled);
}

// Null is no squad target, so clearing a target plays no meeting event.
bool IsSquad(const Ref<BaseObject>& target) { return target && target->IsPC(); }

}  // namespace

// ---- The commander ----

void Monster_Battle_N_APEX_Marcus::Describe(Schema<Monster_Battle_N_APEX_Marcus>& schema) {
  schema.Inherit<AnimObject>();
  FIELDS(MoveCurve_1);
}

void Monster_Battle_N_APEX_Marcus::OnReady() {
  SetAnimSprite(eSlotType::Radio, "radio", "Weapons");
  EnableSlot(eSlotType::Radio, false);
}

// Every set-up clears the target, so this meets nobody.
void Monster_Battle_N_APEX_Marcus::SetTarget(Ref<BaseObject> target) {
  BaseChar::SetTarget(target);
  if (IsSquad(target)) GameUtil::PlayEvent(eEventType::Meet_Boss_AP);
}

void Monster_Battle_N_APEX_Marcus::InitAIBattle() {
  FireData_1 = FireData::Create("M64001-1");
  FireData_2 = FireData::Create("M64001-2");
  FireData_3 = Summoning("M64001-3");
  FireData_3_1 = Summoning("M64001-3V1");
  FireData_4 = FireData::Create("M64001-4");
  FireData_4_1 = FireData::Create("M64001-4V1");
  SPATK_Count = Action_Count = Atk_Count = 0;
  Combat_Range = 0;
  First_Action = IsEscaping = false;
}

void Monster_Battle_N_APEX_Marcus::UpdateBattle(float targetLen, Vec3, Vec3 targetDir) {
  if (!First_Action) {
    PlayFirstAction(false);
    Combat_Range = Util::ConvertWP(static_cast<float>(MainFireData->Range()));
    First_Action = true;
    return;
  }
  if (!MoveAble()) return;
  // A stage whose health is reached is played at once; one a think.
  static constexpr std::array<float, 4> kStages{80, 60, 40, 20};
  // A fall from 90 to 35 health plays the stages for 80, 60 and 40 on three successive free
  // thinks, and the one for 20 waits.
  if (SPATK_Count < std::ssize(kStages) && Util::Compare(HealthRate(), 0.f, kStages[SPATK_Count])) {
    PlayStage(SPATK_Count++);
    return;
  }
  if (targetLen > Combat_Range) return CloseIn(targetLen, targetDir, Combat_Range, 0.5f);
  // Unbroken by stages or chasing, the order is burst, burst, aimed shots, the same three again,
  // and then the radio: Action_Count grows just when PlayCycle closes a round.
  if (Action_Count < 2) return PlayCycle(targetLen, targetDir);
  PlayDelay(0.5f, eAim::Follow);
  PlayRadio();
  PlayDelay(2, eAim::Follow);
  Action_Count = 0;
}

// Stages 0 and 1, at 80 and 60 health, drop FireData_3_1; 2 and 3, at 40 and 20, drop FireData_3.
void Monster_Battle_N_APEX_Marcus::PlayStage(int stage) { RadioDrop(stage < 2 ? FireData_3_1 : FireData_3); }

void Monster_Battle_N_APEX_Marcus::PlayCycle(float, Vec3 targetDir) {
  if (Atk_Count < 2) {
    BossBurst(targetDir);
    ++Atk_Count;
    return;
  }
  const bool wounded = HealthRate() <= 40;
  SideMove(targetDir, wounded ? 4 : 2.75f);
  // The queued times add up to 3.49 for three shots (0.5 + 0.33 + 1 + 0.33 + 1 + 0.33) against the
  // 4 given to the move, and to 2.16 for two against 2.75.
  AimedShots(0.5f, wounded ? 3 : 2);
  Atk_Count = 0;
  ++Action_Count;
}

void Monster_Battle_N_APEX_Marcus::PlayRadio() {
  if (HealthRate() <= 60) {
    AirStrike(FireData_4);
    PlayFire(eAnimClipType::Provoke_02, 1.333f, eClipSpeed::Stretched, FireData_4_1, eAim::Fixed, {1})
        ->SetSpawnAirObj(CAS_AP_A10, DIR_BOTTOM_LEFT, 1.25f);
  } else {
    Barrage({2.5f, 3.f, 3.1f, 3.5f, 3.6f, 3.7f});
  }
}

void Monster_Battle_N_APEX_Marcus::RadioDrop(const Shared<FireData>& row) {
  PlayDelay(0.5f, eAim::Follow);
  PlayFire(eAnimClipType::Walkie_Talkie, 4, eClipSpeed::Stretched, row, eAim::Fixed, {4})
      ->SetCasting(4)
      ->SetSpawnAirObj(CAS_AP_C17, DIR_TOP_RIGHT, 4);
  PlayDelay(1, eAim::Follow);
}

void Monster_Battle_N_APEX_Marcus::AirStrike(const Shared<FireData>& row) {
  PlayFire(eAnimClipType::Walkie_Talkie, 4, eClipSpeed::Stretched, row, eAim::Fixed, {3})
      ->SetCasting(4)
      ->SetSpawnAirObj(CAS_AP_A10, DIR_BOTTOM_LEFT, 3.25f);
}

void Monster_Battle_N_APEX_Marcus::SideMove(Vec3 targetDir, float delay) {
  // The ranges mirror each other and stay under 90 degrees, so he strafes to a random side while
  // still edging towards the target.
  const float side = Util::RandParams(-1.f, 1.f);
  MoveTo(targetDir, side < 0 ? -80 : 70, side < 0 ? -70 : 80, 2, delay);
}

void Monster_Battle_N_APEX_Marcus::AimedShots(float delay, int shots) {
  for (int shot = 0; shot < shots; ++shot) {
    PlayDelay(shot == 0 ? delay : 1, eAim::Follow);
    PlayFire(eAnimClipType::Skill01_2H, 0.33f, eClipSpeed::Stretched, FireData_1, eAim::Follow, {0.03f});
  }
}

void Monster_Battle_N_APEX_Marcus::BossBurst(Vec3 targetDir) {
  // The move is given the burst's own length plus 2, which covers the 1.7 of pauses round it: 20
  // rounds at 0.1 give 4.
  SideMove(targetDir, MainFireData->FireRate() * static_cast<float>(MainFireData->FireCount()) + 2);
  PlayDelay(0.2f, eAim::Follow);
  PlayFireCount(MainFireData->FireCount(), eAnimClipType::Shoot, MainFireData->FireRate(), eClipSpeed::Stretched,
                MainFireData, eAim::Follow, {0.05f});
  PlayDelay(1.5f, eAim::Follow);
}

void Monster_Battle_N_APEX_Marcus::Barrage(const std::vector<float>& times) {
  FireData_2->SetDropData(DropDown());
  PlayFire(eAnimClipType::Walkie_Talkie, 4, eClipSpeed::Stretched, FireData_2, eAim::Fixed, times)->SetCasting(4);
}

void Monster_Battle_N_APEX_Marcus::OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) {
  PlayDieEffect();
  SetTarget(nullptr);
  if (UserData) UserData->OnDie();
  DieSettle(attacker, hitType, delay);
  // With his ending already seen he is removed at once. Otherwise he must stay in the world,
  // because the routine walks him out and despawns him itself.
  if (USER::Event()->IsDone(eEventType::Kill_Boss_AP)) return SpawnManager::DespawnMob(this, 0);
  StartRoutine(_PlayEndingEvent());
}

Vec3 Monster_Battle_N_APEX_Marcus::ExitPos() {
  if (BgManager::IsValid()) {
    for (const Ref<Gate>& gate : BgManager::Inst()->Gates) {
      if (gate && gate->DirType == eMapGateDirType::Right) return gate->LinkPos();
    }
  }
  return {kNoGateExit, 0, 0};
}

Routine Monster_Battle_N_APEX_Marcus::_PlayEndingEvent() {
  // Set before the camera and controls are taken, so that a removal from here on gives them back.
  IsEscaping = true;
  EnableControls(false);
  FollowWithCamera(NodeRef());
  co_await Seconds{1};
  MoveAI(ExitPos());
  // Gives the walk a chance to raise IsAIMoving; without it the wait below could end before he has
  // set off.
  co_await EndOfFrame{};
  co_await Until{[this] { return !IsAIMoving; }};
  for (float elapsed = 0; elapsed < kFadeTime; elapsed += Clock::Delta()) {
    SetAlpha(1 - elapsed / kFadeTime);
    co_await NextFrame{};
  }
  // The loop ends without reaching a full fade, so the last step is made here.
  SetAlpha(0);
  GameUtil::PlayEvent(eEventType::Kill_Boss_AP);
  GiveCameraBack();
  // Last, since it removes him; IsEscaping is already false, so Remove does not hand the camera
  // back twice.
  SpawnManager::DespawnMob(this, 0);
}

// However his escape ends, even by his removal half-way, the camera and the controls go back to the leader.
void Monster_Battle_N_APEX_Marcus::GiveCameraBack() {
  // The flag is cleared as it is read, so a second call, or the removal of a boss who never fled,
  // changes nothing.
  if (!std::exchange(IsEscaping, false)) return;
  if (const auto leader = CharManager::LeaderInst()) FollowWithCamera(leader->NodeRef());
  EnableControls(true);
}

void Monster_Battle_N_APEX_Marcus::Remove() {
  // Before the base removal, while the node the camera follows is still his.
  GiveCameraBack();
  EnemyChar::Remove();
}

// ---- The variant ----

void Monster_Battle_N_APEX_Marcus_V1::InitAIBattle() {
  // This does not call the commander's version, so it must reset the shared counters itself.
  // FireData_3_1 and FireData_4_1 are not loaded: the commander's PlayStage and PlayRadio use
  // them, and both are replaced here.
  FireData_1 = FireData::Create("M65001-1");
  FireData_2 = FireData::Create("M65001-2");
  FireData_3 = Summoning("M64001-3V1");
  FireData_4 = FireData::Create("M65001-3");
  FireData_5 = FireData::Create("M65001-4");
  SPATK_Count = Action_Count = Atk_Count = 0;
  Combat_Range = 0;
  First_Action = IsEscaping = false;
}

void Monster_Battle_N_APEX_Marcus_V1::PlayStage(int stage) {
  if (stage != 2) return RadioDrop(FireData_3);
  PlayDelay(0.5f, eAim::Follow);
  PlayFire(eAnimClipType::Walkie_Talkie, 4, eClipSpeed::Stretched, FireData_4, eAim::Fixed, {4})->SetCasting(4);
  PlayDelay(1, eAim::Follow);
}

void Monster_Battle_N_APEX_Marcus_V1::PlayCycle(float, Vec3 targetDir) {
  // One burst, then two aimed shots, make a round; two rounds lead to the radio.
  if (Atk_Count == 0) {
    BossBurst(targetDir);
    Atk_Count = 1;
    return;
  }
  SideMove(targetDir, 4);
  AimedShots(1, 2);
  Atk_Count = 0;
  ++Action_Count;
}

void Monster_Battle_N_APEX_Marcus_V1::PlayRadio() {
  if (HealthRate() <= 60) {
    AirStrike(FireData_5);
  } else {
    Barrage({2.f, 2.4f, 2.8f, 3.2f, 3.6f, 4.f});
  }
}

// ---- The Scavengers' leader ----

const FighterStyle& Monster_Battle_N_SC_Hikan::Style() const {
  static const FighterStyle style{.Taunt = FighterStyle::eTaunt::None,
                                  .ScaleByLevel = false,
                                  .RollRate = 50,
                                  .StrafePause = 1.33f,
                                  .QuietFumbles = true};
  return style;
}

void Monster_Battle_N_SC_Hikan::SetTarget(Ref<BaseObject> target) {
  BaseChar::SetTarget(target);
  if (IsSquad(target)) GameUtil::PlayEvent(eEventType::Meet_Boss_SC);
}

// Busy with another gang he keeps his gun on it when the squad opens fire, so the squad's first hit greets it too.
bool Monster_Battle_N_SC_Hikan::OnDamage(Ref<BaseObject> attacker, Ref<Projectile> p, int damage, eHitType hitType) {
  // Tested before the base call, since this hit may kill him and IsLive would then be false.
  if (IsSquad(attacker) && IsLive() && !IsSpawning) GameUtil::PlayEvent(eEventType::Meet_Boss_SC);
  return FactionFighter::OnDamage(attacker, p, damage, hitType);
}

void Monster_Battle_N_SC_Hikan::OnDie(Ref<BaseObject> attacker, eHitType hitType, float delay) {
  FactionFighter::OnDie(attacker, hitType, delay);
  GameUtil::PlayEvent(eEventType::Kill_Boss_SC);
}

void Monster_Battle_N_SC_Hikan::InitAIBattle() {
  FireData_1 = FireData::Create("M34001-1");
  FireData_1_1 = FireData::Create("M34001-1V1");
  FireData_2 = FireData::Create("M34001-2");
  FireData_2_1 = FireData::Create("M34001-2V1");
  FireData_3 = Summoning("M34001-3");
  FireData_4 = Summoning("M34001-4");
  FireData_Main = FireData::Create("M34001W1");
  FactionFighter::InitAIBattle();
  Summon_Count = Attack_Count = 0;
}

void Monster_Battle_N_SC_Hikan::UpdateBattle(float targetLen, Vec3, Vec3 targetDir) {
  const float hp = HealthRate();
  // The queued bursts keep their own share of the gun they were fired with.
  FireData_Main = FireData::Create(hp <= 50 ? "M34001W2" : "M34001W1");
  if (!First_Action) return FirstAction();
  if (!MoveAble()) return;
  const float side = DrawSide();

  static constexpr std::array<float, 3> kStages{75, 50, 25};
  if (Summon_Count < std::ssize(kStages) && Util::Compare(hp, 0.f, kStages[Summon_Count])) {
    Sidestep(targetDir, side, 70, 80, 1.5f, 2.25f);
    PlayDelay(0.5f, eAim::Follow);
    PlayFire(eAnimClipType::Help, Summon_Count == 0 ? FireData_3 : FireData_4, eAim::Fixed, {1.2f});
    ++Summon_Count;
    return;
  }
  // A throw needs two fight turns in range at first. As Attack_Count goes back to 1 and not 0, one
  // more such turn opens the next chance.
  if (targetLen <= Combat_Range && Util::Rand(75, 100) && Attack_Count > 1) {
    Sidestep(targetDir, side, 70, 80, 1.5f, 1.5f);
    PlayDelay(0.25f, eAim::Follow);
    const bool healthy = Util::Compare(hp, 50.f, 100.f);
    const auto thrown =
        healthy ? Util::RandParams(FireData_1, FireData_1_1) : Util::RandParams(FireData_2, FireData_2_1);
    PlayFire(eAnimClipType::Throw, thrown, eAim::Fixed, {0.1f});
    Attack_Count = 1;
    return;
  }
  if (targetLen <= Combat_Range) ++Attack_Count;
  FightTurn(targetLen, targetDir);
}

// ---- The attack helicopter ----

void Monster_Battle_N_APEX_Heli::PlayRunAni() {
  // Moving right counts as backing up here, the reverse of the squad's gunship; straight up or
  // down plays the run clip.
  Play(MoveDir.x > 0 ? eAnimClipType::Backmove : GetClip_Run(), AnimTrackBase(), true, 0.2f);
}

void Monster_Battle_N_APEX_Heli::InitAIBattle() {
  FireData_1 = FireData::Create("M63001-1");
  FireData_2 = FireData::Create("M63001-2");
  Action_Count = Move_Count = 0;
  First_Action = false;
  Combat_Range = 0;
}

// The lower limit is tested first, so with a short-ranged gun a far target gives a point inside six units.
float Monster_Battle_N_APEX_Heli::StandOff(float targetLen, float combatRange) {
  // With a range of 12, a distance of 5 becomes 6, 7 stays 7 and 20 becomes 8; with a range of 9,
  // 20 becomes 5.
  if (targetLen < 6) return 6;
  if (targetLen > combatRange - 4) return combatRange - 4;
  return targetLen;
}

void Monster_Battle_N_APEX_Heli::UpdateBattle(float targetLen, Vec3 targetPos, Vec3 targetDir) {
  if (!First_Action) {
    PlayFirstAction(false);
    Combat_Range = Util::ConvertWP(static_cast<float>(MainFireData->Range()));
    First_Action = true;
    return;
  }
  if (!MoveAble()) return;
  const bool inRange = targetLen <= Combat_Range;
  // The negated direction runs from the target to the helicopter: this half is the target's right,
  // and the one tested further down is its left.
  if (inRange && ContainsAngle(-targetDir, {1, 0, 0}, -90, 90)) {
    // At least five gun bursts come before this volley, and then it is an even chance a turn.
    if (Util::Rand(50, 100) && Action_Count > 4) {
      PlayFireCount(FireData_1->FireCount(), eAnimClipType::Atk3, FireData_1->FireRate(), eClipSpeed::Natural,
                    FireData_1, eAim::Follow, {0.1f});
      Action_Count = 0;
    } else {
      PlayFireCount(MainFireData->FireCount(), eAnimClipType::Shoot, MainFireData->FireRate(), eClipSpeed::Stretched,
                    MainFireData, eAim::Follow, {0.05f});
      ++Action_Count;
    }
    return;
  }
  // Caught on the left, it flies for the right until two moves are counted, then fires from where
  // it is.
  if (inRange && ContainsAngle(-targetDir, {-1, 0, 0}, -90, 90) && Move_Count > 1) {
    PlayFireCount(FireData_2->FireCount(), eAnimClipType::Atk3, FireData_2->FireRate(), eClipSpeed::Natural, FireData_2,
                  eAim::Follow, {0.1f});
    Action_Count = Move_Count = 0;
    return;
  }
  MoveTo(targetPos + Vec3(StandOff(targetLen, Combat_Range), 0, 0));
  ++Move_Count;
}

void Monster_Battle_N_APEX_Heli::OnDie(Ref<BaseObject> attacker, eHitType hitType, float) {
  // The given delay is dropped. The same 0.5 times the base death and the fall, so change both
  // together.
  EnemyChar::OnDie(attacker, hitType, 0.5f);
  ObjectManager::Inst()->StartRoutine(_DieAction(this, 0.5f));
}

// It drops to the ground and blows up. Its removal comes at about the same moment as the blast, so the fall runs on the
// shot manager, and the blast is left in the world where it went down.
Routine Monster_Battle_N_APEX_Heli::_DieAction(LifeRef<Monster_Battle_N_APEX_Heli> heli, float playTime) {
  if (!heli) co_return;
  heli->Play(heli->GetClip_Idle(), heli->AnimTrackBase(), true, 0);
  const Ref<SceneNode> body = heli->Anim ? heli->Anim->NodeRef() : nullptr;
  const Vec3 from = body ? Vec3(body->LocalPosition()) : Vec3{};
  const Vec3 to{from.x, -0.8f, 0};
  // Copied now, because the helicopter may be gone when the blast is made.
  const Vec3 pos = heli->GetNode().Position();
  const float scale = heli->Scale();
  for (float elapsed = 0; elapsed <= playTime && heli && body; elapsed += Clock::Delta()) {
    // Halfway through, a body that started at 1.2 is at 0.2, on its way to -0.8; the shaking fades
    // to nothing at the same pace.
    body->SetLocalPosition(ToVec3(from + (to - from) * Math::Clamp01(elapsed / playTime)));
    body->SetLocalAngle(Rng::Float(-10, 10) * (1 - elapsed / playTime));
    co_await NextFrame{};
  }
  // Its next life must not start tilted or sunk.
  if (body) {
    // Still present, it lies where it fell; already removed, its body goes back to the starting
    // height.
    body->SetLocalPosition(ToVec3(heli ? to : from));
    body->SetLocalAngle(0);
  }
  if (const auto blast = PlayEffect::Create("EXPLOSION_BIG", ObjectManager::Node())) {
    blast->SetPos(pos)->SetScale(scale);
  }
}
