/*
 * Loads a character's effect set and plays an entry by copying its template, so several plays of
 * one kind can overlap.
 */
#include "combat/body/CharEffect.h"

#include "engine/render/SortingGroup.h"
#include "foundation/Util.Scene.h"
#include "presentation/Sorting.h"
#include "presentation/effects/EffectUtil.h"

REGISTER_COMPONENT(CharEffect);

void CharEffect::Describe(Schema<CharEffect>& schema) { FIELDS(Datas); }

Ref<CharEffect> CharEffect::Create(std::string_view eff, Ref<SceneNode> parent) {
  return Util::LoadResource<CharEffect>(Format("AnimEffects/{0}", eff), parent, false, true);
}

void CharEffect::Play(eCharEffectType type, Vec3 pos, Vec3 dir, float scale) {
  const auto entry = std::find_if(Datas.begin(), Datas.end(), [type](const Data& data) { return data.Type == type; });
  if (entry == Datas.end()) return;
  // Elevation is measured against the horizontal length, then mirrored for the left: (1, 1, 0)
  // gives 45 degrees and (-1, 1, 0) gives 135.
  const float elevation = Math::AngleOf({std::hypot(dir.x, dir.z), dir.y});
  const Ref<SceneNode> copy = entry->Template->Instantiate();
  copy->SetLocal(pos, Math::TurnZ(dir.x > 0 ? elevation : 180 - elevation), Vec3(scale));
  copy->GetOrAdd<SortingGroup>()->SortingLayerId = SortingLayerUtil::ObjectOver_ID();
  // The copy's lifetime comes from its EffectUtil; without one no timed removal is set here.
  if (const Ref<EffectUtil> timing = copy->Get<EffectUtil>()) copy->Destroy(timing->PlayTime);
}
