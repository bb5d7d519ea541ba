#pragma once

#include "foundation/Util.Random.h"

// What the game does with lists and maps all the time.
namespace Extension {

using Util::GetAt;

template <class List, class T>
bool Contains(const List& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}
// Appends the item unless the list has it.
template <class T>
void AddConfirm(std::vector<T>& list, const std::type_identity_t<T>& item) {
  if (!Contains(list, item)) list.push_back(item);
}
// The first item that passes the test, or a default value.
template <class T, class Test>
T FindFirst(const std::vector<T>& list, Test test) {
  const auto found = std::find_if(list.begin(), list.end(), test);
  return found == list.end() ? T{} : *found;
}

template <class K, class V>
void Set(OrderedMap<K, V>& dictionary, const std::type_identity_t<K>& key, std::type_identity_t<V> value) {
  dictionary[key] = std::move(value);
}
template <class K, class V>
V Get(const OrderedMap<K, V>& dictionary, const std::type_identity_t<K>& key) {
  return dictionary.Get(key);
}

template <class T>
std::vector<int> GetIndexes(const std::vector<T>& list) {
  std::vector<int> indexes;
  for (int i = 0; i < std::ssize(list); ++i) indexes.push_back(i);
  return indexes;
}
// Any index but the ignored one; 0 when none is left.
template <class T>
int GetRandIndex(const std::vector<T>& list, int ignoreIndex = -1) {
  std::vector<int> indexes = GetIndexes(list);
  std::erase(indexes, ignoreIndex);
  return Util::Rand(indexes);
}

template <class T>
void Swap(std::vector<T>& list, int index1, int index2) {
  std::swap(list.at(index1), list.at(index2));
}
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) Swap(list, Rng::Int(0, n), n - 1);
}
// Items of `target` beyond the length of `list` are not looked at.
template <class T>
bool CheckDifferent(const std::vector<T>& list, const std::vector<T>& target) {
  return target.size() < list.size() || !std::equal(list.begin(), list.end(), target.begin());
}
template <class T>
std::vector<std::string> ToStringList(const std::vector<T>& list) {
  std::vector<std::string> texts;
  for (const T& item : list) texts.push_back(FormatValue(item));
  return texts;
}

}  // namespace Extension
