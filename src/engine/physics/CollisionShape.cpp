#include "engine/physics/CollisionShape.h"

#include "engine/core/Prefetch.h"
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

void CollisionShape::Settle() const {
  if (IsPlaced) return;
  GetNode().ReportMoves();
  Place();
  IsPlaced = true;
}

void CollisionShape::Prefetch(int stage) const {
  if (stage == PrefetchStages) return PrefetchLines(this, sizeof(CollisionShape));
  if (stage == PrefetchStages - 1) {
    PrefetchOwn();
    return GetNode().PrefetchWorld();
  }
  // Each link read here was asked for at the stage before.
  const SceneNode* node = &GetNode();
  for (int up = stage; up < PrefetchStages - 1 && node; ++up) node = node->PeekParent();
  if (node) node->PrefetchWorld();
}
