#pragma once

#include "engine/Core.h"

NAMED_ENUM(eCharEffectType, None, AttackDefault, Attack, DashStart, DashLoop, DashEnd, Hit_Bullet, Hit_Melee,
           Hit_Poison, Hit_Fire, Hit_Ice, Hit_Sturn, Skill_1, Skill_2, Buff_Damage, Buff_Firerate, Buff_Mobility,
           Debuff_Fire, Debuff_Freezing, Debuff_Paralysis, Debuff_Poison, Use_Radio, Skill_3);

// A character's own set of effects, one for each kind of occasion, from the template "AnimEffects/<name>".
class CharEffect : public Component {
 public:
  struct Data {
    static void Describe(Schema<Data>& schema) { FIELDS(Type, Template); }

    eCharEffectType Type = eCharEffectType::None;
    Ref<SceneNode> Template;
  };

  static void Describe(Schema<CharEffect>& schema);
  static Ref<CharEffect> Create(std::string_view eff, Ref<SceneNode> parent);

  // A fresh copy, pointing along `dir`; nothing for a kind that the set lacks.
  void Play(eCharEffectType type, Vec3 pos, Vec3 dir, float scale);
  void Remove() { GetNode().Destroy(); }

  std::vector<Data> Datas;
};
