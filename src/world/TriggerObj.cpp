#include "world/TriggerObj.h"

void TriggerObj::Set(const MapTriggerData& rawData) {
  NotBuilt();
  Data = rawData;
}

void TriggerObj::WhenTouched(Ref<TriggerShape>) { NotBuilt(); }
