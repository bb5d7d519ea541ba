/*
 * Turns the node half round its vertical axis to mirror it, then numbers its drawables by depth.
 * They are gathered at first use and kept until Init or Reset, so one added in between goes
 * unnoticed.
 */
#include "presentation/FlipSorter.h"

REGISTER_COMPONENT(FlipSorter);

const std::vector<Ref<Drawable>>& FlipSorter::Renderers() {
  if (CachedRenderers.empty()) CachedRenderers = GetNode().GetAllBelow<Drawable>(Among::All);
  return CachedRenderers;
}

void FlipSorter::Init(int sortingLayerID, bool flip) {
  CachedRenderers.clear();
  SetSortingLayerID(sortingLayerID);
  SetFlip(flip, true);
}

void FlipSorter::SetSortingLayerID(int sortingLayerID) {
  for (const auto& renderer : Renderers()) renderer->SortingLayerId = sortingLayerID;
}

void FlipSorter::SetFlip(bool flip, bool force) {
  if (std::exchange(Flip, flip) != flip || force) Sort();
}

void FlipSorter::Sort() {
  GetNode().SetLocalRotation(Math::FromEuler({0, Flip ? 180 : 0, 0}));
  std::vector<Ref<Drawable>> sorted = Renderers();
  // The turn comes first because it negates depth: a part at z 2 has key -2, and mirrored to z -2
  // still -2.
  std::ranges::stable_sort(sorted, {}, [&](const auto& one) { return one->GetNode().Position().z * (Flip ? 1 : -1); });
  for (int order = 0; const auto& renderer : sorted) renderer->SortingOrder = order++;
}

void FlipSorter::Reset() {
  CachedRenderers.clear();
  Flip = false;
}
