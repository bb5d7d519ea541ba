/*
 * Turns contact with the leader's pickup trigger into Add and Del calls on InteractionManager,
 * which answers through OnInteraction to light or dim the marker. Type is the switch: while it is
 * None, touches are ignored and the manager's next sort drops the object. Init may run again on
 * the same object and then replaces the marker.
 */
#include "world/InteractionObj.h"

#include "engine/physics/TriggerShape.h"
#include "monsters/NPC.h"
#include "ui/InteractionDialog.h"
#include "world/InteractionManager.h"

REGISTER_COMPONENT(InteractionObj);

namespace {

constexpr std::string_view kPickTag = "pick";  // the leader's pickup trigger

}  // namespace

void InteractionObj::Describe(Schema<InteractionObj>& schema) {
  schema.Inherit<Component>();
  FIELDS(Col);
}

void InteractionObj::Init(Ref<BaseObject> owner, eInteractionType type, float radius) {
  Owner = owner;
  Type = type;
  if (MyDialog) MyDialog->RemovePooly();
  MyDialog = owner ? InteractionDialog::Create(this, owner->LocalTop, owner->InteractionUIOffset()) : nullptr;
  // Dark at first; the manager lights it once it is elected nearest.
  if (MyDialog) MyDialog->Activate(false);
  const Ref<NPC> npc = owner.As<NPC>();
  IsFishing = npc && npc->IsFishing();
  if (Col) {
    Col->SetRadius(radius);
    Col->SetComponentEnabled(true);
  }
  SetMission(false);
}

void InteractionObj::Remove() {
  // Cleared first, so a touch reported during the rest of the removal is refused.
  Type = eInteractionType::None;
  if (Col) Col->SetComponentEnabled(false);
  if (MyDialog) MyDialog->RemovePooly();
  MyDialog = nullptr;
  // Del may call back into OnInteraction(false) on this object; the marker is already null by
  // then, so that does nothing.
  if (InteractionManager::IsValid()) InteractionManager::Inst()->Del(this);
}

void InteractionObj::SetMission(bool isMission) {
  if (MyDialog) MyDialog->SetMission(isMission);
}

void InteractionObj::ShowDialog(bool show) {
  if (MyDialog) MyDialog->SetActive(show);
}

void InteractionObj::OnInteraction(bool active) {
  if (MyDialog) MyDialog->Activate(active);
}

bool InteractionObj::IsMission() const { return MyDialog && MyDialog->IsMission; }

void InteractionObj::WhenTouched(Ref<TriggerShape> other) {
  if (!IsValid() || other->GetNode().Tag != kPickTag || !InteractionManager::IsValid()) return;
  InteractionManager::Inst()->Add(this);
}

void InteractionObj::WhenParted(Ref<TriggerShape> other) {
  // Unlike WhenTouched, this does not ask IsValid: an object that has turned inert must still be
  // able to leave the list.
  if (other->GetNode().Tag != kPickTag || !InteractionManager::IsValid()) return;
  InteractionManager::Inst()->Del(this);
}

void InteractionObj::WhenDestroyed() {
  // The manager may go first in a scene's teardown.
  if (InteractionManager::IsValid()) InteractionManager::Inst()->Del(this);
}
