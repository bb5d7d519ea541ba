#pragma once

#include "engine/Core.h"

// The drawing layers. An id is a layer's place from back to front: Default (0), BG, ObjectUnder, Object, ObjectOver,
// Frame, Sky, UI, UIText.
namespace SortingLayer {
// 0 for an unknown name.
int IdOf(std::string_view name);
// Empty for an unknown id.
std::string_view NameOf(int id);

struct Named {
  int Id = 0;
};
}  // namespace SortingLayer

template <>
struct Codec<SortingLayer::Named> {
  static void Read(SortingLayer::Named& layer, const Json& json, const ReadContext& context);
};

// Adds "SortingLayer" (by name) and "SortingOrder" to the description of a class that has both numbers.
template <class T>
void DescribeSorting(Schema<T>& schema) {
  // The id is read through a type that wraps one int and takes names.
  schema.Field("SortingLayer", std::bit_cast<SortingLayer::Named T::*>(&T::SortingLayerId));
  FIELDS(SortingOrder);
}
