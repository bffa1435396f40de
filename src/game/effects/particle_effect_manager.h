#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singletons/singleton_mono.h"
#include "engine/particles/particle_system.h"

namespace edgewise {

/// Plays pooled particle effects by the name of their template.
class ParticleEffectManager final : public SingletonMono<ParticleEffectManager> {
 public:
  /// Plays for `time2Live` seconds of game time. An unknown name is a fault, and gives an empty handle.
  /// To end an effect early, hide it and detach it, or use its PooledEffect.
  Ref<ParticleSystem> ShowFx(const std::string& fxName, Vec3 position, float time2Live);
  Ref<ParticleSystem> ShowFx(const std::string& fxName, Ref<SceneObject> parent, Vec3 position,
                             float time2Live);
  void PreloadObject(ParticleSystem& sourceObj, int poolSize) { addObjectToPool(sourceObj, poolSize); }
  /// A free copy; empty for a template that was never preloaded.
  Ref<ParticleSystem> GetNextObject(ParticleSystem& source, bool activate);

  void Check(const ContentNode& node) const;

  std::vector<Ref<ParticleSystem>> particlesToPreload;
  std::vector<int> particlesPoolCount;
  bool hideObjectsInHierarchy = false;  ///< A hint for editors.
  bool allObjectsLoaded = false;

 private:
  void OnStart() override { Preload(); }
  void Preload();
  void addObjectToPool(ParticleSystem& source, int count);

  std::map<const ParticleSystem*, std::vector<Ref<ParticleSystem>>> instantiatedObjects;
  std::map<const ParticleSystem*, std::size_t> poolCursors;

  EDGEWISE_FIELDS(ParticleEffectManager, (SingletonMono<ParticleEffectManager>), particlesToPreload,
                  particlesPoolCount, hideObjectsInHierarchy)
};

}  // namespace edgewise
