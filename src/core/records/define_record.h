#pragma once

#include "core/records/local_data.h"
#include "engine/content/read.h"
#include "engine/content/write.h"

/// Generates the loading and saving of one record, in its .cpp file at namespace scope.
#define EDGEWISE_RECORD(Type) template class UserRecord<Type>;

namespace edgewise {

template <class T>
Ref<T> UserRecord<T>::Ins() {
  return LocalData::Get<T>();
}

template <class T>
void UserRecord<T>::Read(const ContentNode& saved) {
  ReadValue(saved, static_cast<T&>(*this));
}

template <class T>
Json UserRecord<T>::Write() const {
  return ToJson(static_cast<const T&>(*this));
}

}  // namespace edgewise
