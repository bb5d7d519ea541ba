// The fire-and-strafe turn that the gunmen of the factions share.

#include "monsters/factions/FactionFighter.h"

#include "combat/fire/FireData.h"
#include "combat/fire/GameUtil.Fire.h"
#include "data/texts/RandomStringInfo.h"
#include "foundation/Util.Random.h"
#include "ui/ChatDialog.h"

namespace {

// Runs one fighting turn for a faction gunman. The first think plays the opening and reads the
// gun's range; later ones close in on a target out of range or fight a turn. FightTurn first
// decides the whole turn in member flags, charging the magazine and booking a reload, roll, taunt
// or jam, then queues the matching steps in order and clears the flags it used. Style() and Gun()
// supply what differs between gunmen.
constexpr float kReloadPause = 1.75f, kFailedReloadPause = 3.75f;
constexpr float kRollPause = 1, kJamPause = 1.5f;
constexpr float kRollLift = 0.8f;  // how far up or down of the target a roll to the front leans

}  // namespace

void FactionFighter::Describe(Schema<FactionFighter>& schema) {
  schema.Inherit<AnimObject>();
  FIELDS(MoveCurve_1);
}

const FighterStyle& FactionFighter::Style() const {
  static const FighterStyle rifleman;
  return rifleman;
}

// Gun() must already give a weapon here, since its magazine is read at once. Clearing First_Action
// sends the next think back through FirstAction, which sets the range and scale zeroed below.
void FactionFighter::InitAIBattle() {
  FireData_FireFail = Style().Fumbles ? FireData::Create("MOB201") : nullptr;
  CurMagazine = Gun()->Count();
  First_Action = Delay_Action = FireFail_Action = Reload_Fail = false;
  Action_Count = Provoke_Action = Evade_Action = Reload_Count = 0;
  Delay_Time = Combat_Range = ExterAction_Rate = 0;
}

// Level 3 gives 0.75, level 4 gives 0.5, level 5 gives 0.25 and level 6 gives 0.
float FactionFighter::LevelScale(int level) {
  if (level > 5) return 0;
  if (level < 3) return 1;
  return 1 - 0.25f * static_cast<float>(level - 2);
}

// A back roll 34 times in 100; the rest is split between the two forward kinds.
int FactionFighter::DrawRoll() { return Util::Rand(34, 100) ? 3 : Util::RandParams(1, 2); }
float FactionFighter::DrawSide() { return Util::RandParams(-1.f, 1.f); }

void FactionFighter::Sidestep(Vec3 dir, float side, float from, float to, float length, float delay) {
  // Mirrors the angles and keeps the smaller first: 70 to 80 becomes -80 to -70. The pair is built
  // before either variable is assigned, so both old values are read.
  if (side < 0) std::tie(from, to) = std::pair(-to, -from);
  MoveTo(dir, from, to, length, delay);
}

void FactionFighter::FirstAction() {
  PlayFirstAction(false);
  const Shared<FireData> gun = Gun();
  CurMagazine = gun->Count();
  First_Action = true;
  Combat_Range = Util::ConvertWP(static_cast<float>(gun->Range()));
  // Reload_03 is played three times for one reload, and QueueReload multiplies the clip's length
  // to match.
  Reload_Count = gun->ReloadAni() == eAnimClipType::Reload_03 ? 3 : 1;
  ExterAction_Rate = Style().ScaleByLevel ? LevelScale(Level()) : 1;
}

void FactionFighter::UpdateBattle(float targetLen, Vec3, Vec3 targetDir) {
  if (!First_Action) return FirstAction();
  if (!MoveAble()) return;
  FightTurn(targetLen, targetDir);
}

void FactionFighter::QueueRoll(int kind, Vec3 targetDir, float lift, bool forwardOnly) {
  Vec3 dir = targetDir;
  if (kind == 1) dir = targetDir + Vec3(0, lift, 0);
  if (kind == 2) dir = targetDir - Vec3(0, lift, 0);
  // With forwardOnly, kind 3 keeps the target's direction and the front clip, so it becomes a
  // straight roll ahead.
  if (kind == 3 && !forwardOnly) dir = -targetDir;
  const auto clip = kind == 3 && !forwardOnly ? eAnimClipType::Back_Roll : eAnimClipType::Front_Roll;
  PlayFire(clip, FireData::NONE(), eAim::Fixed, {0.1f})->SetMove(MoveCurve_1, dir);
}

bool FactionFighter::FightTurn(float targetLen, Vec3 targetDir) {
  if (targetLen > Combat_Range) {
    CloseIn(targetLen, targetDir, Combat_Range, 0.5f);
    return false;
  }
  const FighterStyle& style = Style();
  const Shared<FireData> gun = Gun();
  const float scale = ExterAction_Rate;
  const bool everyTurn = style.Reload == FighterStyle::eReload::EveryTurn;

  // 1. The burst, off the magazine; the last of it books the reload.
  int shots = gun->FireCount();
  Delay_Time = 0;
  // An EveryTurn reload leaves Delay_Action unset, so such a turn may still roll or taunt, and the
  // magazine is not counted down.
  bool reloads = everyTurn;
  if (!everyTurn) {
    // A burst equal to what is left also empties the magazine. With 10 rounds and bursts of 3,
    // three turns leave 7, 4 and 1; the fourth fires the last round and reloads.
    if (shots < CurMagazine) {
      CurMagazine -= shots;
    } else {
      shots = CurMagazine;
      CurMagazine = 0;
      // Delay_Action keeps the roll, taunt and jam below out of this turn.
      Delay_Action = reloads = true;
      if (style.Reload == FighterStyle::eReload::Step) {
        Delay_Time = style.StepPause > 0 ? style.StepPause : GetClipLength(eAnimClipType::Reload_01);
      } else if (style.Fumbles && Util::Rand(gun->ReloadFailRate() * scale, 100.f)) {
        Reload_Fail = true;
        Delay_Time = kFailedReloadPause;
      } else {
        Delay_Time = kReloadPause;
      }
    }
  }

  // 2. A roll, or else a taunt; never in a turn that reloads, nor in the first.
  const bool tauntEveryTurn = style.Taunt == FighterStyle::eTaunt::EveryTurn;
  if (!Delay_Action && Action_Count > 0 && style.RollRate > 0 && Util::Rand(style.RollRate, 100)) {
    Evade_Action = DrawRoll();
    Delay_Time = kRollPause;
    Delay_Action = true;
  } else if (!Delay_Action && (tauntEveryTurn || Action_Count > 0)) {
    bool taunts = false;
    switch (style.Taunt) {
      case FighterStyle::eTaunt::AfterRoll:
      case FighterStyle::eTaunt::EveryTurn:
        taunts = Action_Count > 1 && Util::Rand(scale * 30, 100.f);
        break;
      case FighterStyle::eTaunt::AfterRollPlain:
        taunts = Action_Count > 1 && Util::Rand(30, 100);
        break;
      case FighterStyle::eTaunt::AfterRollRocket:
        taunts = Util::Rand(33, 100);
        break;
      case FighterStyle::eTaunt::None:
        break;
    }
    if (taunts) {
      Provoke_Action = Util::RandParams(1, 2);
      // Each taunt has its own standing time, paired with the clip chosen when it is queued.
      Delay_Time = Provoke_Action == 1 ? 1.25f : 2.f;
      Delay_Action = true;
    }
  }

  // 3. A jam, only in an otherwise plain turn.
  if (style.Fumbles && Util::Rand(gun->FireFailRate() * scale, 100.f) && !Delay_Action) {
    FireFail_Action = true;
    Delay_Time = kJamPause;
  }

  // 4. It stands and fires first, then sidesteps.
  float pause = gun->FireRate() * static_cast<float>(shots) + Delay_Time + style.StrafePause;
  if (everyTurn) pause += kReloadPause;
  Sidestep(targetDir, DrawSide(), 70, 80, style.StrafeLength, pause);

  // 5 to 7. The pauses before the burst, with the roll between them.
  PlayDelay(style.TwoPauses ? 0.2f : 0.25f, eAim::Follow);
  if (Evade_Action > 0) {
    QueueRoll(Evade_Action, targetDir, kRollLift, false);
    // The count restarts before this turn is added to it, so it ends at 1: the next turn may roll
    // again, but a taunt that needs two turns must wait.
    Evade_Action = Action_Count = 0;
    Delay_Action = false;
  }
  if (style.TwoPauses) PlayDelay(0.03f, eAim::Follow);

  // 8. The burst, or a jam.
  const eAim aim = AimsBurst() ? eAim::Follow : eAim::Fixed;
  if (FireFail_Action) {
    if (gun->FireCount() != 1) {
      // A single-shot gun jams without firing, a two-shot gun fires one first, and others one or
      // two. The magazine has already paid for the full burst.
      const int count = gun->FireCount() == 2 ? 1 : Util::RandParams(1, 2);
      PlayFireCount(count, eAnimClipType::Shoot, gun->FireRate(), eClipSpeed::Stretched, gun, eAim::Fixed, {0.05f});
    }
    PlayDelay(0.1f, eAim::Follow);
    const auto jam = style.QuietFumbles ? FireData::NONE() : FireData_FireFail;
    const auto step = PlayFire(eAnimClipType::Shoot_F, jam, eAim::Fixed, {0})->SetTracking(true);
    if (!style.QuietFumbles) step->SetStart({this, &FactionFighter::SayMisfire});
    FireFail_Action = false;
  } else {
    PlayFireCount(shots, eAnimClipType::Shoot, gun->FireRate(), eClipSpeed::Stretched, gun, aim, {0.05f});
  }

  // 9 and 10. The turn counts, and a taunt follows the burst.
  if (style.CountsTurns && !everyTurn) ++Action_Count;
  if (Provoke_Action > 0) {
    PlayDelay(0.25f, eAim::Follow);
    const auto clip = Provoke_Action == 1 ? eAnimClipType::Provoke_02 : eAnimClipType::Provoke_01;
    PlayFire(clip, FireData::NONE(), eAim::Fixed, {0})->SetTracking(true);
    // Cleared after a magazine or Step turn was counted, so the next turn can neither roll nor
    // taunt. An EveryTurn gunman is counted further down and goes on from 1.
    Provoke_Action = Action_Count = 0;
    Delay_Action = false;
  }

  // 11. The reload.
  if (reloads) {
    QueueReload(gun);
    Delay_Action = false;
  }
  if (style.CountsTurns && everyTurn) ++Action_Count;
  return true;
}

void FactionFighter::QueueReload(Shared<FireData> gun) {
  const FighterStyle& style = Style();
  if (style.Reload == FighterStyle::eReload::Step) {
    PlayFire(eAnimClipType::Reload_01, FireData::NONE(), eAim::Follow, {0});
    // Refilled as the step is queued, so the next turn counts from a full magazine.
    CurMagazine = gun->Count();
    return;
  }
  const eAnimClipType clip = gun->ReloadAni();
  const float length = GetClipLength(clip);
  // The fumble is queued ahead of the real reload, which still follows and fills the magazine.
  if (Reload_Fail) {
    // A clip with no row of its own keeps the fumble data loaded earlier; if there is none, the
    // step fires nothing.
    if (const std::string row = GameUtil::GetReloadFailWeapon(clip); !row.empty())
      FireData_ReloadFail = FireData::Create(row);
    const auto fumble = style.QuietFumbles || !FireData_ReloadFail ? FireData::NONE() : FireData_ReloadFail;
    PlayFire(gun->ReloadFailAni(), fumble, eAim::Follow, {0})
        ->SetTracking(true)
        ->SetPlayOnce(false)
        ->SetStart({this, &FactionFighter::SayReloadFail});
    Reload_Fail = false;
  }
  PlayReload(clip, length * static_cast<float>(Reload_Count), Reload_Count);
  if (style.Reload == FighterStyle::eReload::Magazine) CurMagazine = gun->Count();
}

void FactionFighter::SayMisfire() {
  ChatDialog::Play(this, ChatDialogData::CreateText(RANDOM_STRING_INFO::Get("RTXT_MOB_FIRE_FAIL")), {});
}

void FactionFighter::SayReloadFail() {
  ChatDialog::Play(this, ChatDialogData::CreateText(RANDOM_STRING_INFO::Get("RTXT_MOB_FRELOAD_FAIL")), {});
}
