#pragma once

#include "core/singletons/singleton_mono.h"
#include "engine/base/time.h"

/// The singleton bases of the advertisement and backend clients. They differ in which of two instances
/// wins. A subclass that overrides OnCreate calls its base's.
namespace edgewise::TarvelSDK::Singleton {

/// The newest instance is the one; the others are left alone.
template <class T>
class TRVK_Singleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!Stored()) Stored() = Scene::Find<T>();
    if (!Stored()) Scene::Create().Add<T>();
    return Stored();
  }

 protected:
  static Ref<T>& Stored() { return Engine::Local<State>()._instance; }
  void OnCreate() override { Stored() = static_cast<T*>(this); }

 private:
  struct State {
    Ref<T> _instance;
  };

  EDGEWISE_FIELDS(TRVK_Singleton, (Component))
};

/// The first instance stays for the run; a later one destroys itself.
template <class T>
class TRVK_PersistentSingleton : public TRVK_Singleton<T> {
 protected:
  void OnCreate() override {
    if (!this->Stored()) TRVK_Singleton<T>::OnCreate();
    if (this->Stored().Get() != this) return this->Object().Destroy();
    this->Object().KeepAcrossScenes();
  }

  EDGEWISE_FIELDS(TRVK_PersistentSingleton, (TRVK_Singleton<T>))
};

/// Stays across scene loads until a newer instance destroys it.
template <class T>
class TRVK_PersistentHumbleSingleton : public TRVK_Singleton<T> {
 public:
  /// Seconds since the app started.
  float InitializationTime = 0;

 protected:
  void OnCreate() override {
    InitializationTime = static_cast<float>(Time::Now());
    this->Object().KeepAcrossScenes();
    for (const Ref<T>& other : Scene::FindAll<T>()) {
      if (other->InitializationTime < InitializationTime) other->Object().Destroy();
    }
    if (!this->Stored() || this->Stored()->Object().IsDoomed()) TRVK_Singleton<T>::OnCreate();
  }

  EDGEWISE_FIELDS(TRVK_PersistentHumbleSingleton, (TRVK_Singleton<T>))
};

}  // namespace edgewise::TarvelSDK::Singleton
