/*
 * Runs a squad character's shots, ammunition, reloads, grenades and active skills on top of
 * BaseChar. FireBullet takes rounds from the magazine count, while SpendBullet draws on the
 * inventory. Grenades, and skill weapons of that type, go through the FireThrow coroutine, which
 * releases them after a delay. PlayActiveSkill makes its checks first, then marks the skill as
 * used and applies its parts in turn.
 */
#include "combat/TeamChar.h"

#include "combat/BuffManager.h"
#include "combat/CharManager.h"
#include "combat/ObjectManager.h"
#include "combat/PlayData.h"
#include "combat/fire/FireData.h"
#include "data/chars/CharInfo.h"
#include "data/items/ItemInfo.h"
#include "data/skills/ActiveSkillInfo.h"
#include "data/skills/BuffInfo.h"
#include "data/texts/RandomStringInfo.h"
#include "data/texts/TextData.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/GameType.h"
#include "foundation/Util.Random.h"
#include "monsters/EnemyChar.h"
#include "player/USER.h"
#include "player/UserData.h"
#include "player/UserGameTime.h"
#include "player/inventory/UserInventory.h"
#include "player/squad/UserChar.h"
#include "presentation/effects/PlayEffect.h"
#include "presentation/sound/SoundManager.h"
#include "ui/ChatDialog.h"
#include "ui/NOTICE.h"
#include "ui/TeamDialog.h"
#include "ui/UIWindowControl.h"
#include "world/CameraEffector.h"

namespace {

constexpr const char* kMedkitID = "62001";  // The squad's heal takes one for each character.

int SquadSize() { return static_cast<int>(CharManager::Inst()->Teams.size()); }

void PressReload() {
  if (UIWindowControl::This) UIWindowControl::This->Reload(false);
}

void HealSquad(const ActiveSkillInfo& skill) {
  for (const Ref<TeamChar>& t : CharManager::Inst()->GetValidTeams()) {
    t->PlayRecovery(skill.RecoveryHP, skill.RecoveryTime, 1);
  }
  // The charge is for the whole of Teams, not just the valid members healed above: a squad of 4
  // with 3 valid uses 4. ConfirmActiveSkill asks for the same number beforehand.
  USER::Inventory()->UseStack(kMedkitID, SquadSize(), 0, eStorageType::Inventory);
}

void DebuffAround(Vec3 center, const ActiveSkillInfo& skill) {
  const float range = Util::ConvertWP(skill.DeBuffRange);
  for (const Ref<BaseChar>& c : CharManager::Inst()->FindList(center, range, eMonsterCamp::PC)) {
    if (!c.As<EnemyChar>()) continue;
    c->AddBuff(skill.DebuffID, skill.DebuffID, skill.DeBuffDuration, skill.DeBuffValue1, skill.DeBuffValue2,
               skill.DeBuffValue3);
  }
}

}  // namespace

bool TeamChar::Atk(bool force) {
  // The aim comes before the ammo check, so a member turns to its target even with an empty
  // magazine. During an attack loop the aim is left alone here.
  if (IsMember() && !IsAtkLoop) UpdateAtkAim(false);
  return CurAmmo() > 0 && BaseChar::Atk(force);
}

void TeamChar::AtkFail() {
  BaseChar::AtkFail();
  Say("RTXT_FIRE_FAIL");
}

void TeamChar::Say(std::string_view lineGroup) {
  ChatDialog::Play(this, ChatDialogData::CreateText(RANDOM_STRING_INFO::Get(lineGroup)), {});
}

void TeamChar::UpdateAtkAim(bool force) {
  if (IsMember()) {
    // A forced aim measures the way to the target afresh, or takes the attack direction when there
    // is none. Otherwise the stored TargetDir is used while the target is valid. Only x matters
    // for the flip: a target at x = 3 and a character at x = 5 give -2.
    const Vec3 dir = force ? (Target ? Target->GetNode().Position() - GetNode().Position() : GetAtkDir())
                           : (IsValidTarget() ? TargetDir : GetCurDir());
    UpdateMoveFlip(dir.x, false);
  }
  BaseChar::UpdateAtkAim(force);
}

bool TeamChar::FireBullet() {
  // Fire runs before anything is spent, so a shot that fails costs no round and shakes no camera.
  if (CurAmmo() <= 0 || !Fire(MainFireData)) return false;
  const auto weapon = MainWeaponData();
  // Melee weapons shake the camera in OnHited instead, so a swing that hits nothing leaves it
  // still.
  if (!WEAPON_INFO::IsMelee(weapon)) PlayCamShake(weapon->CamShakePower, weapon->CamShakeDuration);
  // The round comes off before IsNeedReload is asked, so the answer is for the new count.
  SetCurAmmo(CurAmmo() - 1);
  if (IsLeader() && IsNeedReload()) PressReload();
  return true;
}

void TeamChar::OnHited(Ref<BaseObject> hited) {
  BaseChar::OnHited(hited);
  const auto weapon = MainWeaponData();
  if (WEAPON_INFO::IsMelee(weapon)) PlayCamShake(weapon->CamShakePower, weapon->CamShakeDuration);
}

void TeamChar::PlayCamShake(float power, float duration) const {
  // Only the leader's shots and hits move the camera, so the other members' fire does not shake
  // it.
  if (IsLeader() && CameraEffector::IsValid()) CameraEffector::Play(eCameraEffectType::Shake, power, duration);
}

void TeamChar::SpendBullet(const std::string& bulletID) {
  // The first roll may spare the round altogether, and only if it fails can the second double the
  // cost. Taken as chances out of 1, 0.2 and 0.1 spend nothing in 20% of cases, two in 8% and one
  // in 72%.
  if (Util::Rand(GetValue<float>(eOptionType::BulletSpendNo), 1.0f)) return;
  USER::Inventory()->UseBullet(bulletID, Util::Rand(GetValue<float>(eOptionType::BulletSpendPlus), 1.0f) ? 2 : 1);
}

std::string TeamChar::ConfirmBulletID(const std::string& bulletID) {
  // The default bullet is accepted without a count. Any other type that has run out is taken off
  // the weapon, and the shot goes on with what the weapon then reports.
  if (bulletID == GameType::DefaultBulletID || USER::Inventory()->GetTotalBullet(bulletID, false) > 0) return bulletID;
  // `bulletID` may be the very text that is about to be cleared.
  const std::string name = ITEM_INFO::GetName(bulletID);
  const Shared<ItemData> weapon = MainFireData->Item;
  if (weapon) USER::Inventory()->SetBullet(weapon->Key(), {});
  NOTICE::Show(STRING::GetFormat("TXT_ALL_USED", name));
  return weapon ? weapon->BulletID() : GameType::DefaultBulletID;
}

eTracerType TeamChar::GetTracerType(const std::string& bulletID) const {
  // A tracer set by the active skill wins over the one that belongs to the bullet.
  const eTracerType forced = UserCharData->ActiveSkill->Tracer;
  return forced != eTracerType::None ? forced : BaseChar::GetTracerType(bulletID);
}

void TeamChar::Reload(eAnimClipType clipType, const std::string& sound, float reloadTime, int emptyAmmo) {
  // With nothing to refill, or a dead character, neither the base reload nor the dialog's display
  // starts.
  if (emptyAmmo <= 0 || !IsLive()) return;
  // Weakness changes only the clip; the sound, time and amount stay as asked.
  BaseChar::Reload(IsWeakness() ? eAnimClipType::Reload_07 : clipType, sound, reloadTime, emptyAmmo);
  if (TeamDialog) TeamDialog->PlayReload(reloadTime);
}

void TeamChar::EndReload(bool success) {
  BaseChar::EndReload(success);
  if (TeamDialog) TeamDialog->EndReload();
}

void TeamChar::SetAmmo(int ammo) {
  SetCurAmmo(ammo);
  if (IsNeedReload()) PressReload();
}

void TeamChar::FireGrenade() {
  constexpr float kWindUp = 0.15f;
  const auto squad = PlayData::SquadInst();
  if (squad->GrenadeCur() <= 0) return;
  const int damage = UserCharData->GetGrenadeDmg();
  // The option is a share of the base damage: 0.2 on 50 adds 10, and the grenade is thrown with
  // 60.
  const int bonus = Math::RoundToInt(GetValue<float>(eOptionType::GrenadeDmg) * static_cast<float>(damage));
  // Runs when the grenade leaves the hand, not when the throw is ordered, so a throw that is
  // stopped during the wind-up costs no grenade.
  const auto spend = [this] {
    USER::UseBullet(GameType::GrenadeID, 1);
    Say("RTXT_GRENADE");
  };
  FireThrow(squad->GrenadeFireData, damage + bonus, kWindUp, {this, spend});
  ObjectManager::Inst()->PlayAttackFX(this, squad->GrenadeFireData);
}

void TeamChar::FireThrow(Shared<FireData> throwData, int damage, float delay, Callback<> callback) {
  // A character has one throw under way at a time. A new one stops the one still winding up, whose
  // callback then does not run.
  Stop_Coroutine("FireThrow");
  Play_Coroutine("FireThrow", Throw(throwData, damage, delay, callback));
}

Routine TeamChar::Throw(Shared<FireData> throwData, int damage, float delay, Callback<> callback) {
  if (delay > 0) co_await Seconds{delay};
  // The coroutine gives up its name before the throw, so that a FireThrow started from the throw
  // or the callback does not stop this one halfway.
  Remove_Coroutine("FireThrow");
  ObjectManager::Inst()->FireThrow(this, throwData, damage);
  callback();
}

bool TeamChar::ConfirmActiveSkill(Shared<const ActiveSkillInfo> data) const {
  // Only this skill type uses up items, so the others pass without a count.
  if (ACTIVE_SKILL_INFO::GetActiveSkillType(data) != eActiveSkillType::AS10007) return true;
  if (USER::Inventory()->GetTotalCount(kMedkitID, 0) >= SquadSize()) return true;
  NOTICE::Show(STRING::Get("TXT_E_AS10007_CAUSE_01"));
  return false;
}

bool TeamChar::PlayActiveSkill() {
  // The skill is refused while its end time lies ahead of the game clock; at exactly the end time
  // it may run again.
  if (UserCharData->ActiveSkill->EndTime > USER::Data()->GameTime->TotalTime) return false;
  const auto skill = CharData ? ACTIVE_SKILL_INFO::Get(CharData->ActiveSkillID) : nullptr;
  if (!skill || !ConfirmActiveSkill(skill)) return false;

  // Every check that can refuse the skill lies above this line. Set also has to come before
  // FireSkillWeapon, because GetTracerType reads the tracer from ActiveSkill.
  UserCharData->ActiveSkill->Set(skill);
  SoundManager::PlaySound(skill->ActiveSound);
  // The flags are independent, so one skill can buff, debuff, fire and heal in a single use. A
  // buff also needs its row to exist, or it is skipped.
  if (skill->IsBuff && BUFF_INFO::Get(skill->BuffID)) {
    BuffManager::Inst()->AddBuff(CharID(), skill->IsSquadBuff, skill->BuffID, {}, skill->BuffDuration,
                                 skill->BuffValue1, skill->BuffValue2, skill->BuffValue3);
  }
  if (skill->IsDeBuff) DebuffAround(Center(), *skill);
  ShowSkill(*skill);
  if (skill->IsExtraWeapon) FireSkillWeapon(*skill);
  if (skill->IsRecovery) HealSquad(*skill);
  return true;
}

void TeamChar::ShowSkill(const ActiveSkillInfo& skill) {
  // A clip name that matches no enum value plays nothing, and the effect is still shown.
  if (const auto clip = EnumFromName<eAnimClipType>(skill.ActiveAni)) PlayAtkAnim(*clip);
  if (const Ref<PlayEffect> effect = PlayEffect::Create(skill.ActiveFx, ObjectManager::Node())) {
    // One above the character's own sorting order, so that the effect is drawn in front of it.
    effect->SetPos(GetNode().Position())->SetScale(Scale())->SetSortingOrder(SortingOrder() + 1);
  }
}

void TeamChar::FireSkillWeapon(const ActiveSkillInfo& skill) {
  const Shared<FireData> weapon = FireData::Create(skill.SkillWeaponID);
  // Valid is tested before Data is read. A grenade waits for the skill's FireTime and uses the
  // weapon's own damage, without the GrenadeDmg option; it passes no callback, so no grenade is
  // taken from the stock. Any other weapon fires at once.
  if (weapon->Valid() && weapon->Data->WeaponType == eWeaponType::Grenade) {
    FireThrow(weapon, weapon->GetDamage(), skill.FireTime);
  } else {
    Fire(weapon);
  }
}

void TeamChar::UpdateActiveSkill() { UserCharData->ActiveSkill->Update(); }
