/*
 * Looks up the engine's layer ids once in Init, and answers names and ids from that map. Until
 * then the names are empty too.
 */
#include "presentation/Sorting.h"

#include "engine/render/SortingLayer.h"

REGISTER_COMPONENT(SortingOrderUtil);

namespace {

PerRun<OrderedMap<eSortingLayerType, int>> Ids;

}  // namespace

void SortingLayerUtil::Init() {
  for (const eSortingLayerType type : EnumValues<eSortingLayerType>()) {
    if (type == eSortingLayerType::BGUnder || type == eSortingLayerType::Count) continue;
    // The enumerator's own name is the key, so renaming one changes which layer is asked for.
    Ids->Add(type, SortingLayer::IdOf(EnumName(type)));
  }
}

std::string SortingLayerUtil::GetName(eSortingLayerType t) { return Ids->Contains(t) ? EnumName(t) : ""; }
int SortingLayerUtil::GetID(eSortingLayerType t) { return Ids->Get(t); }

void SortingOrderUtil::Describe(Schema<SortingOrderUtil>& schema) { FIELDS(Value); }

int SortingOrderUtil::GetValue(Ref<Component> comp) {
  const auto offset = comp->GetNode().Get<SortingOrderUtil>();
  return offset ? offset->Value : 0;
}
