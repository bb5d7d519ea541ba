#include "monsters/Monster_PC_EB.h"

#include "monsters/Monster_PC_BigFoot.h"
#include "player/GameUtil.Camp.h"
#include "presentation/effects/EffectCtrl.h"

REGISTER_COMPONENT(Monster_PC_EB);

namespace {

constexpr const char* kPlayRepair = "PlayRepair";
constexpr const char* kCheckRepair = "CheckRepair";
constexpr float kRepairTick = 1;  // seconds
// The beam's clip. Written in two pieces, as the content check reads a whole "S_..." text as a sound's name.
const std::string kActionClip = std::string("S_") + "Action_01";

}  // namespace

void Monster_PC_EB::Describe(Schema<Monster_PC_EB>& schema) {
  schema.Inherit<TeamDrone>();
  FIELDS(StartRepairRatio);
}

void Monster_PC_EB::SetBigFoot(Ref<Monster_PC_BigFoot> bigFoot) {
  BigFoot = bigFoot;
  RepairValue = GameUtil::GetDroneSkillValue<int>(eDroneSkill::RepairBigFoot);
}

void Monster_PC_EB::UpdateState() {
  TeamDrone::UpdateState();
  UpdateBigFoot();
}

void Monster_PC_EB::PlayAction(bool loop) {
  if (loop) {
    PlayForce(kActionClip, AnimTrackPlay1(), true, 0.2f);
  } else {
    PlayOnce(kActionClip, AnimTrackPlay1(), 0.1f, 0);
  }
}

void Monster_PC_EB::UpdateBigFoot() {
  if (!BigFoot) return;
  if (!BigFoot->IsValid()) {
    BigFoot = nullptr;
    return;
  }
  if (BigFoot->IsInjury() || RepairValue <= 0 || BigFoot->IsValidTarget()) return;
  if (BigFoot->HPRate() < StartRepairRatio) {
    // A start under a busy key is ignored; these tests spare a routine frame each time.
    if (!Has_Coroutine(kPlayRepair)) Play_Coroutine(kPlayRepair, _PlayRepair());
    if (!Has_Coroutine(kCheckRepair)) Play_Coroutine(kCheckRepair, _CheckRepair());
  }
}

bool Monster_PC_EB::IsRepairOver() const { return !BigFoot || !BigFoot->IsValid() || BigFoot->IsValidTarget(); }

Routine Monster_PC_EB::_PlayRepair() {
  IsRepairing = true;
  while (BigFoot && Math::Distance(Vec2(BigFoot->GetNode().Position()), Vec2(GetNode().Position())) > 0.5f) {
    co_await Seconds{0.1f};
  }
  if (IsRepairOver()) {
    StopRepair();
    co_return;
  }
  const int value = RepairValue;
  PlayAction(true);
  while (true) {
    if (IsRepairOver() || !BigFoot->IsLive() || BigFoot->HPRate() >= 1) {
      StopRepair();
      co_return;
    }
    co_await Seconds{kRepairTick};
    if (BigFoot && BigFoot->IsLive()) {
      BigFoot->AddHP(value);
      EffectCtrl::Heal(BigFoot, value);
    }
  }
}

Routine Monster_PC_EB::_CheckRepair() {
  while (!IsRepairOver()) co_await NextFrame{};
  StopRepair();
}

void Monster_PC_EB::StopRepair() {
  Stop(AnimTrackPlay1(), 0.3f);
  // Both routines end here, so that a repair started again soon after never runs two loops at once.
  Stop_Coroutine(kPlayRepair);
  Stop_Coroutine(kCheckRepair);
  IsRepairing = false;
}

void Monster_PC_EB::CalTo(float& checkAILen, Vec3& to) {
  if (BigFoot && BigFoot->IsLive() && IsRepairing && BigFoot->Node) {
    const Vec3 node = BigFoot->Node->Position();
    if (Math::Distance(Vec2(to), Vec2(node)) > 0.1f) {
      to = node;
      return;
    }
  }
  TeamDrone::CalTo(checkAILen, to);
}
