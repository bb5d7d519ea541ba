/*
 * Runs a squad drone that shoots at the leader's target when the player presses shoot, and only
 * while a weapon is equipped. UpdateItemData sets the weapon flag, which both targeting and firing
 * read. The number of the leader's followers sets how far behind it walks. Injury, revival and
 * removal go through the base class, with the dialog and the minimap icon kept in step around
 * them.
 */
#include "monsters/Monster_PC_BigFoot.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "ui/TeamDialog.h"
#include "ui/UIMinimapIconNode.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowWorldMain.h"

REGISTER_COMPONENT(Monster_PC_BigFoot);

namespace {

Ref<UIMinimapIconNode> Minimap() {
  const auto overlay = UIWindowWorldMain::Inst();
  return overlay ? overlay->Minimap : nullptr;
}

}  // namespace

void Monster_PC_BigFoot::OnReady() {
  if (!Node) Node = SceneNode::Create("node", NodeRef());
}

void Monster_PC_BigFoot::UpdateState() {
  if (IsSturn()) return;
  TeamDrone::UpdateState();
}

void Monster_PC_BigFoot::UpdateItemData() {
  TeamDrone::UpdateItemData();
  UseWeapon = IsEquiped(eItemType::Weapon, 0);
}

void Monster_PC_BigFoot::LoadDialog() {
  if (!TeamDialog) TeamDialog = ::TeamDialog::Create(this, false);
}

void Monster_PC_BigFoot::DestoryAttached() {
  TeamDrone::DestoryAttached();
  // The member is emptied before the dialog is removed, so a second call finds nothing to remove.
  if (const auto dialog = std::exchange(TeamDialog, {})) dialog->RemovePooly();
}

void Monster_PC_BigFoot::SetTarget(Ref<BaseObject> target) {
  // Without a weapon a new target is refused, but null still passes, so an old target can be
  // cleared at any time.
  if (UseWeapon || !target) TeamDrone::SetTarget(target);
}

void Monster_PC_BigFoot::UpdateAtk() {
  if (!UseWeapon) return;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  const Ref<BaseObject> leaderTarget = leader && leader->IsValidTarget() ? Ref<BaseObject>(leader->Target) : nullptr;
  if ((IsValidTarget() && !leaderTarget) || (Target && !IsValidTarget())) SetTarget(nullptr);
  // Runs after the drop above, so a target that has become invalid is replaced by the leader's in
  // the same call.
  if (Ref<BaseObject>(Target) != leaderTarget && leaderTarget) {
    SetTarget(leaderTarget);
    UpdateAtkAim(true);
  }
  const auto control = UIWindowControl::This;
  if (control && control->ConfirmPressShoot() && !IsReloadAI) {
    // With nothing to shoot at, it turns the way the leader faces. IsLook remembers this, so that
    // the aim is reset once, on the first update that does not fire.
    if (!IsValidTarget() && leader) {
      TeamDrone::Look(leader->GetCurDir());
      IsLook = true;
    }
    Atk(false);
  } else if (IsLook) {
    IsLook = false;
    ResetAim(0.1f);
  }
}

void Monster_PC_BigFoot::UpdateCheckFollow() {
  if (!IsAIMoving || IsFollowFormation()) return;
  const Vec2 moveDir = MoveDir;
  const Vec2 followDir = FollowDir();
  // A vector of zero length has no direction, and the division below would give NaN.
  if (Math::LengthSq(moveDir) * Math::LengthSq(followDir) < 1e-15f) return;
  const float cos = glm::dot(moveDir, followDir) / (Math::Length(moveDir) * Math::Length(followDir));
  // Rounding can push the cosine just past 1, where acos gives NaN. A sideways move, 90 degrees
  // off, is left alone; one at 150 degrees is sent back to the follow point.
  if (std::acos(std::clamp(cos, -1.f, 1.f)) * Math::RadToDeg > 120) MoveAI(Vec3(FollowPoint(), 0));
}

void Monster_PC_BigFoot::CalFollowTo(float& checkAILen, Vec3& to) {
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  if (!leader) return;
  const auto n = static_cast<float>(leader->FollowerCount);
  // No followers give 2.1, one gives 1.6, and two or more give 1.1.
  checkAILen = std::max((4 - n) * 0.5f, 1.f) + 0.1f;
  const Vec2 self(GetNode().Position());
  if (Math::Distance(FollowPoint(), self) <= n) return;
  const Vec2 leaderPos(leader->GetNode().Position());
  // Stops n short of the leader on the straight line to it: from (0, 0), with the leader at (10,
  // 0) and n = 2, it goes to (8, 0).
  to = Vec3(leaderPos - Math::Normalize(leaderPos - self) * n, 0);
}

void Monster_PC_BigFoot::Remove() {
  TeamDrone::Remove();
  if (const auto minimap = Minimap()) minimap->DelIcon(this, true);
}

// It is not killed but disabled, until a revival.
void Monster_PC_BigFoot::OnDie(Ref<BaseObject>, eHitType, float) { PlayInjury(); }

void Monster_PC_BigFoot::SetInjuryType(eInjuryType type) {
  TeamDrone::SetInjuryType(type);
  if (const auto minimap = Minimap()) minimap->UpdateTeamIcon(this);
}

void Monster_PC_BigFoot::PlayInjury() {
  if (TeamDialog) TeamDialog->SetActive(false);
  TeamDrone::PlayInjury();
}

bool Monster_PC_BigFoot::OnRevive(float hpRate, float invincibleTime, float mixDuration) {
  const bool revived = TeamDrone::OnRevive(hpRate, invincibleTime, mixDuration);
  if (revived && TeamDialog) TeamDialog->SetActive(true);
  return revived;
}
