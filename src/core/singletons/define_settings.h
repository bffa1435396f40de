#pragma once

#include "core/singletons/singleton_script_object.h"
#include "engine/content/read.h"
#include "engine/scene/references.h"

/// Generates the loading of one settings asset, in its .cpp file at namespace scope.
#define EDGEWISE_SETTINGS(Type) template class SingletonScriptObject<Type>;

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

}  // namespace edgewise
