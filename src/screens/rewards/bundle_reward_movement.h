#pragma once

#include <map>
#include <memory>

#include "core/singletons/singleton_mono.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screens/rewards/anim_tween.h"

namespace edgewise {

/// How each icon of a flight starts, moves and ends.
struct RewardFlight {
  float startDuration = 0, moveDuration = 0, endDuration = 0;
  std::shared_ptr<IAnimTween> startAnim;
  std::shared_ptr<IAnimMovingTween> moveAnim;
  /// May be empty.
  std::shared_ptr<IAnimEndMovingTween> endAnim;
  /// Runs once for each icon that arrives; may be empty.
  Action callBack;
};

/// Flies bursts of icons to a target, on a canvas or in the world. The icons come from pools that are made
/// once; when none is free, a flight shows fewer.
class BundleRewardMovement final : public SingletonMono<BundleRewardMovement> {
 public:
  void DoUIAnimRewardMovement(const Asset<Texture>& sprite, Vec2 startAnchorPosition, Canvas& canvasAnim,
                              int amoutReward, UiRect& target, const RewardFlight& flight);
  /// Copies of a preloaded template.
  void DoAnimRewardMovement(SceneObject& source, Vec3 start, int amoutReward, SceneObject& target,
                            const RewardFlight& flight);
  void DoAnimRewardMovement(const std::vector<Ref<SceneObject>>& objects, Vec3 start, SceneObject& target,
                            const RewardFlight& flight);
  void DoAnimRewardMovement(const Asset<Texture>& sprite, Vec3 start, int amoutReward, SceneObject& target,
                            const RewardFlight& flight);
  /// The icons fly to `target` all the same.
  void DoAnimRewardMovement(const Asset<Texture>& sprite, Vec3 start, Vec3 /*endPos*/, int amoutReward,
                            SceneObject& target, const RewardFlight& flight) {
    DoAnimRewardMovement(sprite, start, amoutReward, target, flight);
  }

  /// These search from the cursor to the pool's end, and give nothing when all of that is in flight.
  Ref<Image> GetReadyImageObject(bool setToVisible);
  Ref<SpriteRenderer> GetReadySpriteObject(bool setToVisible);
  int GetReadyAmoutObjectCount(int maximum) const;
  static void ResetObject(SceneObject& object);

  void addObjectToPool(SceneObject& sourceObject, int number);
  void removeObjectsFromPool(SceneObject& sourceObject);
  /// Hands out the copies in turn, in use or not. Empty for a template that was never preloaded.
  static Ref<SceneObject> GetNextObject(SceneObject& sourceObj, bool activateObject);
  static void PreloadObject(SceneObject& sourceObj, int poolSize) {
    Ins()->addObjectToPool(sourceObj, poolSize);
  }
  static void UnloadObjects(SceneObject& sourceObj) { Ins()->removeObjectsFromPool(sourceObj); }
  static bool AllObjectsLoaded() { return Ins()->allObjectsLoaded; }

  void Check(const ContentNode& node) const;

  int numberOfImagePool = 100;
  bool hidePoolInHierarchy = false;
  std::vector<Ref<SceneObject>> objectsToPreload;
  std::vector<int> objectsToPreloadTimes;
  Asset<Texture> defaultSprite;

 private:
  void OnCreate() override;
  void AddImageAndSpriteToPool();
  Ref<SceneObject> TakePicture(bool isOnCanvas, bool setToVisible);
  void FlyInWorld(SceneObject& icon, Vec3 start, Ref<SceneObject> target, const RewardFlight& flight);
  void Arrive(SceneObject& icon, Ref<SceneObject> target, const RewardFlight& flight);

  std::vector<Ref<SceneObject>> m_imageSpritePool;
  std::size_t currentImageSpritePoolCursor = 0;
  bool allObjectsLoaded = false;
  std::map<const SceneObject*, std::vector<Ref<SceneObject>>> instantiatedObjects;
  std::map<const SceneObject*, std::size_t> poolCursors;

  EDGEWISE_FIELDS(BundleRewardMovement, (SingletonMono<BundleRewardMovement>), numberOfImagePool,
                  hidePoolInHierarchy, objectsToPreload, objectsToPreloadTimes, defaultSprite)
};

}  // namespace edgewise
