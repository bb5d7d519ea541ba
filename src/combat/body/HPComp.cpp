/*
 * Lowers hit points no further than zero and reports each accepted hit, the killing one with
 * false.
 */
#include "combat/body/HPComp.h"

REGISTER_COMPONENT(HPComp);

void HPComp::Init(int hp, ::Callback<bool> callback) {
  Callback = std::move(callback);
  HP = MaxHP = hp;
}

bool HPComp::SetHP(int damage) {
  if (!IsLive()) return false;
  HP = std::max(0, HP - damage);
  Callback(IsLive());
  return true;
}
