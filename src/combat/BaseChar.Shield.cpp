/*
 * Keeps the shield object and its block points in step with the shield item in the current weapon
 * slot. UpdateShield creates or removes the object, UpdateBlockPoint refills the points at
 * intervals, and OnBlock spends them on stopped projectiles. When they run out, a coroutine drops
 * the item and holds the character stunned until EndBreakShield. A negative BlockPointTime means
 * that no recovery runs.
 */
#include "combat/BaseChar.h"

#include "combat/Shield.h"
#include "combat/body/CharCommonData.h"
#include "combat/fire/Projectile.h"
#include "data/items/ItemData.h"
#include "data/weapons/WeaponInfo.h"
#include "foundation/Util.Random.h"
#include "presentation/Sorting.h"
#include "presentation/effects/EffectCtrl.h"

namespace {

constexpr std::string_view kBreakKey = "BreakShield";
constexpr float kRecoveryInterval = 1;
constexpr float kWornOutBlockRate = 0.3f;

Shared<ItemData> ShieldInHand(const BaseChar& c) { return c.GetItem(eItemType::Shield, c.CurWeaponSlot()); }

}  // namespace

void BaseChar::UpdateShield() {
  const auto item = ShieldInHand(*this);
  if (!item) {
    // A shield that is put away still sets the length of the bar.
    if (const auto stowed = GetItem(eItemType::Shield, 0)) {
      BlockPointMax = ITEM_INFO::GetValue(stowed->Data, eOptionType::BlockPointMax, stowed->Quality()) +
                      static_cast<float>(GetBlockPointMax());
    }
    return RemoveShield();
  }
  if (!Shield) Shield = ::Shield::Create(this, GetPoint(eCharPointType::Shield, true));
  if (Shield && Shield->SetData(item->Data)) BlockPointTime = Clock::Now() + kRecoveryInterval;
  InitBlockPoint();
}

void BaseChar::RemoveShield() {
  if (Shield) Shield->Remove();
  Shield = nullptr;
  BlockPointTime = -1;
}

// Points are cut to a smaller maximum but not filled up to a larger one: 80 points become 60 under
// a maximum of 60, and stay 80 under 120.
void BaseChar::InitBlockPoint() {
  BlockPointMax = static_cast<float>(GetBlockPointMax());
  BlockPointRecovery = GetBlockPointRecovery();
  if (GetBlockPoint() > BlockPointMax) SetBlockPoint(BlockPointMax);
}

void BaseChar::UpdateBlockPoint() {
  if (BlockPointTime < 0 || !IsLive() || Clock::Now() < BlockPointTime) return;
  // The next refill counts from now, so a long gap gives one refill, not several.
  BlockPointTime = Clock::Now() + kRecoveryInterval;
  if (BlockPointRecovery > 0 && GetBlockPoint() < BlockPointMax) {
    SetBlockPoint(std::min(GetBlockPoint() + BlockPointRecovery, BlockPointMax));
  }
}

bool BaseChar::IsBlock() {
  const auto item = ShieldInHand(*this);
  if (!item) return false;
  const float chance = CharCommonData->ShieldBlockRate + ITEM_INFO::GetShieldBlockRate(item->Data, item->Quality());
  // A block chance of 0.5 falls to 0.15 once the item is broken.
  return Util::Rand(chance * (item->IsBroken() ? kWornOutBlockRate : 1), 1.f);
}

void BaseChar::OnBlock(Ref<Projectile> p) {
  if (!p || GetBlockPoint() < 0 || !Shield) return;
  EffectCtrl::Block(this, Shield->GetNode().Position() + Math::Normalize(AtkDir) * 0.2f);

  const float rate = p->WeaponData->ShieldDmgRate + p->GetValue<float>(eOptionType::ShieldDmgRate);
  // With 50 points, a GetBlockPointDP of 0.2, damage of 40 and a rate of 1.5, the hit costs 0.8 *
  // 40 * 1.5 = 48 and leaves 2. Damage of 50 would cost 60: zero is stored and the shield breaks.
  const float left = GetBlockPoint() - (1 - GetBlockPointDP()) * static_cast<float>(p->GetDamage({})) * rate;
  SetBlockPoint(std::max(left, 0.f));
  p->OnHitEffect({}, GameUtil::CalSortingOrder(GetNode().Position()) + 100, false, false);
  p->Remove();

  if (left <= 0) return BreakShield();
  PlayOnce(eAnimClipType::Block, AnimTrackPlay1(), 0.1f, 0);
}

void BaseChar::BreakShield() { Play_Coroutine(kBreakKey, ReelFromBrokenShield()); }

Routine BaseChar::ReelFromBrokenShield() {
  StartBreakShield();
  if (Shield) Shield->OnBroken();
  const float playTime = BreakShieldTime();
  BlockPointTime = -1;
  DropBrokenShield(ShieldInHand(*this));
  // While this flag is set, UpdateKnockbackMove does not move the character.
  OnSturn(eSturnFlag::BrokenShield);

  const float startTime = GetClipLength(eAnimClipType::ShieldBreak_Start);
  Play(eAnimClipType::ShieldBreak_Start, AnimTrackPlay3(), false, 0.2f);
  if (startTime > 0) co_await Seconds{startTime};
  Play(eAnimClipType::ShieldBreak_Loop, AnimTrackPlay3(), true, 0);
  // The loop fills what the start clip left: of 3 s in all, a 0.5 s start leaves 2.5 s.
  co_await Seconds{playTime - startTime};
  EndBreakShield();
}

void BaseChar::DropBrokenShield(Shared<ItemData> shieldItem) {
  UnequipItem(shieldItem, false);
  UpdateStat(false, true);
}

void BaseChar::EndBreakShield() {
  Stop(AnimTrackPlay3(), 0.1f);
  DelSturnFlag(eSturnFlag::BrokenShield);
  if (!ShieldInHand(*this)) SetAnimSprite(eSlotType::Shield, {}, {});  // A new one may have been taken up meanwhile.
  // With the shield gone the animation category may differ, so the clip table is checked again.
  UpdateAnimClip();
  Stop_Coroutine(kBreakKey);
}
