/*
 * Turns combat events into floating texts, and plays bare effects from the pool. Most events
 * choose a text, size and colour and go through Stamp or MoveUp to Show; Damage and DamageUp
 * create their texts directly. Whether the option is asked depends on the entry: Stamp,
 * FallingDown and DamageUp show their text regardless, so Block and Headshot ask before they call
 * Stamp.
 */
#include "presentation/effects/EffectCtrl.h"

#include "combat/Enums.h"
#include "data/texts/TextData.h"
#include "foundation/GameColor.h"
#include "foundation/ObjectPool.h"
#include "foundation/Util.Random.h"
#include "player/USER.h"
#include "player/UserOption.h"
#include "presentation/effects/FloatingText.h"
#include "presentation/effects/PlayEffect.h"

namespace {

using Style = FloatingText::eStyle;

bool IsDisplayed() { return USER::Option()->IsDmgDisplay; }

void Show(Ref<BaseObject> owner, Vec3 offset, const std::string& text, float size, Rgba color, Style style) {
  // Both points are passed on: the sum is where the text appears, the feet decide its sorting
  // order.
  const Vec3 feet = owner->GetNode().Position();
  TM_TextEffect::Create(feet + offset, feet, text, size, color, style);
}

}  // namespace

namespace EffectCtrl {

void Damage(Ref<BaseObject> owner, Vec3 pos, Vec3 dir, int damage, eHitType hitType) {
  if (!IsDisplayed()) return;
  const bool isHead = hitType == eHitType::Head;
  const float size = isHead ? 6.0f : hitType == eHitType::BodyT ? 4.5f : 3.5f;
  TM_TextEffect::Create(pos, owner->GetNode().Position(), dir, std::to_string(damage), size,
                        isHead ? GameColor::DmgHead : GameColor::Dmg, Style::MoveDir);
}

void DamageUp(Ref<BaseObject> owner, int damage, int maxHP, Rgba color) {
  // The size grows with the share of health: 20 of 200 gives 0.1 * 300 = 30. Shares below 8% stay
  // at 24, and those above about 11% at 34.
  const int size = Math::Clamp(Math::RoundToInt(static_cast<float>(damage) / static_cast<float>(maxHP) * 300), 24, 34);
  TextEffect::Create(owner->Center(), owner->GetNode().Position(), std::to_string(damage), size, color, Style::Up);
}

void Block(Ref<BaseObject> owner, Vec3 shieldPos) {
  if (IsDisplayed())
    Stamp(owner, shieldPos - owner->GetNode().Position(), STRING::Get("TXT_FLOAT_BLOCK"), 3, GameColor::Block);
}

void Headshot(Ref<BaseObject> owner) {
  if (!IsDisplayed()) return;
  Stamp(owner, owner->LocalTop + Vec3(0, 0.5f, 0), STRING::Get("TXT_FLOAT_HEADSHOT"),
        Util::RandParams(1.5f, 2.0f, 2.5f), GameColor::DmgHead);
}

void Heal(Ref<BaseObject> owner, int heal) {
  MoveUp(owner, owner->LocalCenter, heal == -1 ? STRING::Get("TXT_MAX") : std::to_string(heal), 4, GameColor::Heal);
}

void AddExp(Ref<BaseObject> c, int exp) {
  // An empty owner is accepted and shows nothing.
  if (c) MoveUp(c, c->LocalTop, STRING::GetFormat("TXT_FLOAT_EXP", exp), 2, Rgba::White);
}

void Stamp(Ref<BaseObject> owner, Vec3 offset, const std::string& text, float size, Rgba color) {
  Show(owner, offset, text, size, color, Style::Stamp);
}

void MoveUp(Ref<BaseObject> owner, Vec3 offset, const std::string& text, float size, Rgba color) {
  if (IsDisplayed()) Show(owner, offset, text, size, color, Style::Up);
}

void FallingDown(Ref<BaseObject> owner, Vec3 offset, const std::string& text, float size, Rgba color) {
  Show(owner, offset, text, size, color, Style::FallingDown);
}

void Play(const std::string& effectName, Vec3 pos, Ref<SceneNode> parent) {
  const Ref<SceneNode> effect = ObjectPool::Spawn(effectName, parent);
  if (!effect) return;
  effect->SetPosition(pos);
  const auto settings = effect->Get<EffectUtil>();
  // The time comes from the effect's own settings, or is the default when it has no EffectUtil.
  ObjectPool::Despawn(effect, settings ? settings->PlayTime : PlayEffect::DefaultPlayTime);
}

}  // namespace EffectCtrl
