#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/base/random.h"

/// List operations. Where there is no element to give, the result is the type's default value.
namespace edgewise::ListExt {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

/// `action` takes an element, or an element and its position.
template <class List, class Action>
void ForEach(List&& list, Action action) {
  int index = 0;
  for (auto&& element : list) {
    if constexpr (std::is_invocable_v<Action, decltype(element), int>) {
      action(element, index++);
    } else {
      action(element);
    }
  }
}

template <class List, class Getter>
auto Map(const List& list, Getter getter) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Getter, const ElementOf<List>&>>> results;
  results.reserve(std::size(list));
  for (const auto& element : list) results.push_back(std::invoke(getter, element));
  return results;
}

/// A random element other than `except`, unless there is no other.
template <class List>
ElementOf<List> Random(const List& list, const ElementOf<List>& except = {}) {
  if (std::empty(list)) return {};
  if (std::size(list) == 1 || std::ranges::count(list, except) == std::ssize(list)) return list[0];
  while (true) {
    const auto& picked = edgewise::Random().Pick(list);
    if (!(picked == except)) return picked;
  }
}

template <class T>
T TakeAt(std::vector<T>& list, std::ptrdiff_t index) {
  if (list.empty()) throw std::out_of_range("List is empty!");
  T taken = std::move(list[index]);
  list.erase(list.begin() + index);
  return taken;
}

/// Takes out the first element equal to the one at `index`, which is that one when it has no equal.
template <class T>
T TakeFirstEqualTo(std::vector<T>& list, std::ptrdiff_t index) {
  if (list.empty()) throw std::out_of_range("List is empty!");
  return TakeAt(list, std::ranges::find(list, list[index]) - list.begin());
}

/// The last element; of equal ones, the first is the one removed.
template <class T>
T Pop(std::vector<T>& list) {
  return TakeFirstEqualTo(list, std::ssize(list) - 1);
}

/// A random element; of equal ones, the first is the one removed.
template <class T>
T PopRandom(std::vector<T>& list) {
  return list.size() <= 1 ? Pop(list)
                          : TakeFirstEqualTo(list, edgewise::Random().Int(0, static_cast<int>(list.size())));
}

template <class T>
T Shift(std::vector<T>& list) {
  return TakeAt(list, 0);
}

template <class T>
void Unshift(std::vector<T>& list, std::type_identity_t<T> t) {
  list.insert(list.begin(), std::move(t));
}

template <class List>
void Shuffle(List& list) {
  const int count = static_cast<int>(std::size(list));
  for (int k = 0; k + 1 < count; ++k) std::swap(list[k], list[edgewise::Random().Int(k, count)]);
}

/// Returns how many were removed.
template <class T>
int RemoveAll(std::vector<T>& list, const std::vector<T>& subList) {
  return static_cast<int>(
      std::erase_if(list, [&](const T& element) { return std::ranges::count(subList, element) > 0; }));
}

/// The element after `from`; the first one when `from` is not in the list.
template <class T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop) {
  const auto found = std::ranges::find(list, from);
  if (found == list.end()) return list.at(0);
  if (found + 1 != list.end()) return found[1];
  return loop ? list[0] : T{};
}

template <class T>
void Replace(std::vector<T>& list, std::type_identity_t<T> t, int index) {
  if (index >= 0 && index < std::ssize(list)) list[index] = std::move(t);
}

/// Looping, it goes on at the start but takes no element twice.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount = INT32_MAX,
                       bool allowLoop = false) {
  const int count = static_cast<int>(list.size());
  if (fromIdx >= count) return {};
  std::vector<T> part;
  for (int i = 0; i < std::min(amount, allowLoop ? count : count - fromIdx); ++i)
    part.push_back(list.at((fromIdx + i) % count));
  return part;
}

/// The first element with the best value, provided that it beats `best`.
template <class List, class Getter, class Value, class IsBetter>
ElementOf<List> Best(const List& list, Getter getter, Value best, IsBetter isBetter) {
  ElementOf<List> winner{};
  for (const auto& element : list) {
    const Value value = std::invoke(getter, element);
    if (!isBetter(value, best)) continue;
    best = value;
    winner = element;
  }
  return winner;
}

inline constexpr auto Max = [](const auto& list, auto getter, auto start) {
  return Best(list, getter, start, std::greater{});
};
inline constexpr auto Min = [](const auto& list, auto getter, auto start) {
  return Best(list, getter, start, std::less{});
};
inline constexpr auto MaxBy = Max;
inline constexpr auto MinBy = Min;

}  // namespace edgewise::ListExt

namespace edgewise::ArrayExt {

using ListExt::ElementOf;
using ListExt::Random;

template <class List, class Predicate>
ElementOf<List> Find(const List& array, Predicate predict) {
  const auto found = std::ranges::find_if(array, predict);
  return found == std::end(array) ? ElementOf<List>{} : *found;
}

template <class List, class Predicate>
std::vector<ElementOf<List>> FindAll(const List& array, Predicate predict) {
  std::vector<ElementOf<List>> found;
  std::ranges::copy_if(array, std::back_inserter(found), predict);
  return found;
}

}  // namespace edgewise::ArrayExt
