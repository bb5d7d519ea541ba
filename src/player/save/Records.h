#pragma once

#include "engine/Core.h"

// Searches in the save's lists. Records are shared, so one that is found stays good while its list changes.
namespace Records {

// The first record whose text field holds `id`.
template <class T, class Owner>
Shared<T> Find(const std::vector<Shared<T>>& list, std::string Owner::* field, std::string_view id) {
  for (const Shared<T>& record : list) {
    if ((*record).*field == id) return record;
  }
  return {};
}

template <class T, class Test>
Shared<T> First(const std::vector<Shared<T>>& list, Test test) {
  for (const Shared<T>& record : list) {
    if (test(*record)) return record;
  }
  return {};
}

template <class T, class Test>
std::vector<Shared<T>> Where(const std::vector<Shared<T>>& list, Test test) {
  std::vector<Shared<T>> found;
  for (const Shared<T>& record : list) {
    if (test(*record)) found.push_back(record);
  }
  return found;
}

// Ascending and stable.
template <class T, class Value>
void SortBy(std::vector<Shared<T>>& list, Value T::* field) {
  std::stable_sort(list.begin(), list.end(),
                   [field](const auto& a, const auto& b) { return (*a).*field < (*b).*field; });
}

}  // namespace Records
