/*
 * Files a shape in an index while it is enabled; a change only marks it, and PlaceNow rebuilds its
 * world form later.
 */
#include "engine/physics/CollisionShape.h"

#include "engine/physics/ShapeIndex.h"

void CollisionShape::WhenEnabled() {
  static uint64_t enablings = 0;
  SerialNumber = ++enablings;
  Index = &HomeIndex();
  Index->NoteLayer(GetNode().Layer());
  // Comes after Index is set, or the shape would not be marked there.
  Changed();
}

void CollisionShape::WhenDisabled() {
  if (Index) Index->Remove(*this);
  Index = nullptr;
}

void CollisionShape::WhenLayerChanged() {
  if (Index) Index->NoteLayer(GetNode().Layer());
}

void CollisionShape::Changed() {
  IsPlaced = false;
  if (Index) Index->MarkChanged(*this);
}

void CollisionShape::PlaceNow() const {
  GetNode().ReportMoves();
  Place();
  IsPlaced = true;
}
