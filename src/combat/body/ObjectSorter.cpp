/*
 * Takes the sorting order from the node's position plus Offset, at the start and whenever
 * UpdateSort is called.
 */
#include "combat/body/ObjectSorter.h"

#include "engine/render/Drawable.h"
#include "presentation/Sorting.h"

REGISTER_COMPONENT(ObjectSorter);

void ObjectSorter::Describe(Schema<ObjectSorter>& schema) { FIELDS(Renderer, Offset); }

void ObjectSorter::UpdateSort() { Renderer->SortingOrder = GameUtil::CalSortingOrder(GetNode().Position() + Offset); }
