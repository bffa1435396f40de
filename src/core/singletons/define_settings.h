#pragma once

#include "core/singletons/singleton_script_object.h"
#include "engine/content/read.h"
#include "engine/scene/references.h"

/// Generates the loading of one settings asset, and its check at the start of a run with overrides, in its
/// .cpp file at namespace scope.
#define EDGEWISE_SETTINGS(Type)               \
  template class SingletonScriptObject<Type>; \
  [[maybe_unused]] static const bool kIsChecked##Type = SingletonScriptObject<Type>::ListCheck();

namespace edgewise {

template <class T>
T& SingletonScriptObject<T>::Ins() {
  struct Loaded {
    std::optional<T> _instance;
  };
  std::optional<T>& instance = Engine::Local<Loaded>()._instance;
  if (instance) return *instance;
  try {
    ReadValue(ReadSettingsJson(TypeName(typeid(T))).Root(), instance.emplace());
    if constexpr (requires { instance->Init(); }) instance->Init();
  } catch (...) {
    instance.reset();
    throw;
  }
  return *instance;
}

template <class T>
bool SingletonScriptObject<T>::ListCheck() {
  return detail::AddSettingsCheck([] { return TypeName(typeid(T)); },
                                  [] {
                                    const detail::NamesOnly namesOnly;
                                    T scratch;
                                    ReadValue(ReadSettingsJson(TypeName(typeid(T))).Root(), scratch);
                                  },
                                  [] { Ins(); });
}

}  // namespace edgewise
