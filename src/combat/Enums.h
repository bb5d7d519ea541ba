#pragma once

#include <initializer_list>

#include "data/Enums.h"

// Why a character is stunned. It is stunned while any bit is set.
enum class eSturnFlag { None = 0, StatusEffect = 1, BrokenShield = 2 };

// How badly a fallen squad member is hurt.
NAMED_ENUM(eInjuryType, None, Slightly, Seriously, Fatally, Dying);

// The struck body part: head, upper body, lower body.
NAMED_ENUM(eHitType, Head, BodyT, BodyB);

// How a queued attack step plays its clip: at the clip's own speed, or stretched over the step's time.
enum class eClipSpeed { Natural, Stretched };

// Whether a queued attack step keeps turning the aim to the target until its last shot.
enum class eAim { Fixed, Follow };

// The sources of a character's bonuses. The last five are a squad character's own.
enum class eIgnoreValue { FireType, Equiped, Bullet, Buff, Formation, WeaponLv, NPCStat, Skill, Goal };

// The sources that a query leaves out: `{eIgnoreValue::Buff, eIgnoreValue::Formation}`.
class IgnoreValues {
 public:
  constexpr IgnoreValues() = default;
  constexpr IgnoreValues(std::initializer_list<eIgnoreValue> sources) {
    for (const eIgnoreValue source : sources) Bits |= Bit(source);
  }

  constexpr bool Contains(eIgnoreValue source) const { return (Bits & Bit(source)) != 0; }

 private:
  static constexpr unsigned Bit(eIgnoreValue source) { return 1u << static_cast<unsigned>(source); }

  unsigned Bits = 0;
};
