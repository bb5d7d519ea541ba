#include "world/InteractionObj.h"

#include "engine/physics/TriggerShape.h"

REGISTER_COMPONENT(InteractionObj);

void InteractionObj::Describe(Schema<InteractionObj>& schema) {
  schema.Inherit<Component>();
  FIELDS(Col);
}

void InteractionObj::Init(Ref<BaseObject>, eInteractionType, float) { NotBuilt(); }
void InteractionObj::Remove() { NotBuilt(); }
void InteractionObj::SetMission(bool) { NotBuilt(); }
void InteractionObj::ShowDialog(bool) { NotBuilt(); }
void InteractionObj::OnInteraction(bool) { NotBuilt(); }
bool InteractionObj::IsMission() const {
  NotBuilt();
  return false;
}
void InteractionObj::WhenTouched(Ref<TriggerShape>) {}
void InteractionObj::WhenParted(Ref<TriggerShape>) {}
void InteractionObj::WhenDestroyed() {}
