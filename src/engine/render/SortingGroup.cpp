#include "engine/render/SortingGroup.h"

#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

REGISTER_COMPONENT(SortingGroup);

void SortingGroup::Describe(Schema<SortingGroup>& schema) {
  schema.Inherit<Component>();
  DescribeSorting(schema);
}

void SortingGroup::WhenEnabled() {
  // A count rather than a flag, so one of two groups on a node can go while the other still holds.
  ++GetNode().SortingGroups;
  Renderer::ForgetGroups();
}

void SortingGroup::WhenDisabled() {
  --GetNode().SortingGroups;
  Renderer::ForgetGroups();
}
