#pragma once

#include "engine/render/Drawable.h"

// Mirrors a figure made of several drawables, and keeps their order from front to back as their depths give it.
// Nothing is culled by its facing, so no triangle has to be turned over.
class FlipSorter : public Component {
 public:
  void Init(int sortingLayerID, bool flip);
  void SetSortingLayerID(int sortingLayerID);
  void SetFlip(bool flip, bool force = false);
  void Sort();
  void Reset();
  const std::vector<Ref<Drawable>>& Renderers();

  bool Flip = false;

 private:
  std::vector<Ref<Drawable>> CachedRenderers;
};
