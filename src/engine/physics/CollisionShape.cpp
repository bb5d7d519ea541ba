#include "engine/physics/CollisionShape.h"

#include "engine/physics/ShapeIndex.h"

void CollisionShape::WhenEnabled() {
  static uint64_t enablings = 0;
  SerialNumber = ++enablings;
  Index = &HomeIndex();
  Changed();
}

void CollisionShape::WhenDisabled() {
  if (Index) Index->Remove(*this);
  Index = nullptr;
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
