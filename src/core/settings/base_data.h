#pragma once

#include <algorithm>
#include <concepts>
#include <string>

#include "engine/content/fields.h"

namespace edgewise {

/// A random identifier for a new record.
int NewRecordId();

/// Base of the configuration records in the settings assets.
struct BaseData {
  BaseData() = default;
  explicit BaseData(std::string recordName) : id(NewRecordId()), name(std::move(recordName)) {}

  /// A copy of a whole record under a new id.
  template <std::derived_from<BaseData> T>
  static T Clone(T record) {
    record.id = NewRecordId();
    record.selected = false;
    return record;
  }

  int id = 0;
  std::string name;
  bool selected = false;

  EDGEWISE_FIELDS(BaseData, (), id, name)
};

/// The first record of a list whose `field` has that value, or null.
template <class List, class Field, class Value>
auto* FindBy(List& list, Field field, const Value& value) {
  const auto found = std::ranges::find(list, value, field);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace edgewise
