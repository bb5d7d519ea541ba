#pragma once

#include "foundation/BaseObject.h"

// Floating texts over characters. Those of Damage, Block, Headshot, MoveUp, Heal and AddExp obey the player's
// option to show damage.
namespace EffectCtrl {

// Flies off from `pos` along `dir`.
void Damage(Ref<BaseObject> owner, Vec3 pos, Vec3 dir, int damage, eHitType hitType);
void DamageUp(Ref<BaseObject> owner, int damage, int maxHP, Rgba color);
void Block(Ref<BaseObject> owner, Vec3 shieldPos);
void Headshot(Ref<BaseObject> owner);
// -1 shows "MAX".
void Heal(Ref<BaseObject> owner, int heal);
void AddExp(Ref<BaseObject> c, int exp);

void Stamp(Ref<BaseObject> owner, Vec3 offset, const std::string& text, float size, Rgba color);
void MoveUp(Ref<BaseObject> owner, Vec3 offset, const std::string& text, float size, Rgba color);
void FallingDown(Ref<BaseObject> owner, Vec3 offset, const std::string& text, float size, Rgba color);

// A bare effect, without a holder to turn or sort it.
void Play(const std::string& effectName, Vec3 pos, Ref<SceneNode> parent);

}  // namespace EffectCtrl
