/*
 * Puts a map's story trigger in place from its saved data and, on a touch, hands its value to the
 * mission manager by type.
 */
#include "world/TriggerObj.h"

#include "combat/CharManager.h"
#include "combat/TeamChar.h"
#include "engine/physics/TriggerShape.h"
#include "player/story/MissionManager.h"

REGISTER_COMPONENT(TriggerObj);

void TriggerObj::Describe(Schema<TriggerObj>& schema) {
  schema.Inherit<SimplePoolObj>();
  FIELDS(Col);
}

void TriggerObj::Set(const MapTriggerData& rawData) {
  Data = rawData;
  GetNode().SetPosition(ToVec3(rawData.GetPos()));
  UpdateArea();
}

void TriggerObj::UpdateArea() {
  if (Col) Col->SetSize(ToVec3(Data.GetSize(), 1));
}

void TriggerObj::WhenTouched(Ref<TriggerShape> other) {
  if (!other || other->GetNode().Tag != "pick") return;
  const Ref<TeamChar> leader = CharManager::LeaderInst();
  // A touch without a leader, or while the leader's IsUpdate is off, is dropped and not kept for
  // later. Nothing here marks a trigger as spent.
  if (!leader || !leader->IsUpdate) return;
  switch (Data.Type) {
    case eTriggerType::Monologue:
      MissionManager::Inst()->ShowMonologue(Data.Value);
      break;
    case eTriggerType::Radio:
      MissionManager::Inst()->ShowRadio(Data.Value);
      break;
    case eTriggerType::MissionCount:
      MissionManager::Inst()->RecordMissionCount(eMissionType::Triger, Data.Value);
      break;
  }
}
