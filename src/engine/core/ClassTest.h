#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

// Whether `object` is a T, as `dynamic_cast<const T*>(object) != nullptr` says. That answer depends on the object's
// class alone, so each thread keeps the last answers per class: a walk that tests many objects of a few classes
// casts once for each class, where a cast down a deep hierarchy reads several classes' records every time.
template <class T, class Base>
bool IsA(const Base* object) {
  if (!object) return false;
  struct Known {
    const std::type_info* Class = nullptr;
    bool Is = false;
  };
  static thread_local std::array<Known, 16> known;
  const std::type_info* type = &typeid(*object);
  Known& entry = known[(reinterpret_cast<uintptr_t>(type) >> 4) % known.size()];
  if (entry.Class != type) entry = {type, dynamic_cast<const T*>(object) != nullptr};
  return entry.Is;
}
