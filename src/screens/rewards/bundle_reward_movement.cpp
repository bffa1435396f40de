/*
 * Flies reward icons from a start point to a target, with strategies for appearing, travelling and
 * the target's answer. It keeps two pools: pictures that serve as canvas images or as world
 * sprites, and copies of scene objects, grouped by their source. A flight resets its icon and runs
 * startAnim, whose end starts moveAnim, whose end leads to Arrive, which hides the icon and runs
 * the closing step. A picture is free while it is inactive, so hiding it gives it back. Copies are
 * handed out in turn, whether or not they have landed.
 */
#include "screens/rewards/bundle_reward_movement.h"

#include "engine/scene/register.h"
#include "game/effects/pool_object.h"

namespace edgewise {
namespace {

constexpr int kSpriteSortingOrder = 150;

bool IsFree(const Ref<SceneObject>& picture) {
  return picture && !picture->IsActiveSelf();
}

}  // namespace

EDGEWISE_COMPONENT(BundleRewardMovement)

void BundleRewardMovement::Check(const ContentNode& node) const {
  // OnCreate walks both lists with one index, so a shorter list of counts would be read past its
  // end.
  if (objectsToPreload.size() != objectsToPreloadTimes.size())
    node.Fail("objectsToPreloadTimes needs one count for each of objectsToPreload");
}

// The pools are ready at once, since the first flight may be what creates the singleton.
void BundleRewardMovement::OnCreate() {
  SingletonMono::OnCreate();
  AddImageAndSpriteToPool();
  for (std::size_t i = 0; i < objectsToPreload.size(); ++i)
    addObjectToPool(*objectsToPreload[i], objectsToPreloadTimes[i]);
  allObjectsLoaded = true;
}

void BundleRewardMovement::AddImageAndSpriteToPool() {
  for (int i = 0; i < numberOfImagePool; ++i) {
    SceneObject& picture = Scene::Create("ImageSpriteObject");
    picture.SetActive(false);
    picture.KeepAcrossScenes();
    picture.Add<UiRect>();
    picture.Add<Image>().sprite = defaultSprite;
    auto& renderer = picture.Add<SpriteRenderer>();
    renderer.sprite = defaultSprite;
    renderer.sortingOrder = kSpriteSortingOrder;
    m_imageSpritePool.emplace_back(picture);
  }
}

Ref<SceneObject> BundleRewardMovement::TakePicture(bool isOnCanvas, bool setToVisible) {
  const auto found =
      std::find_if(m_imageSpritePool.begin() + currentImageSpritePoolCursor, m_imageSpritePool.end(), IsFree);
  if (found == m_imageSpritePool.end()) return {};
  // Taking index 9 of 10 gives (9 + 1) % 10, so the next search starts at 0.
  currentImageSpritePoolCursor = (found - m_imageSpritePool.begin() + 1) % m_imageSpritePool.size();
  SceneObject& picture = **found;
  picture.Get<Image>()->SetEnabled(isOnCanvas);
  picture.Get<SpriteRenderer>()->SetEnabled(!isOnCanvas);
  ResetObject(picture);
  picture.KeepAcrossScenes();
  // A picture handed out invisible still passes IsFree, so its taker has to activate it before the
  // search comes round again.
  picture.SetActive(setToVisible);
  return picture;
}

Ref<Image> BundleRewardMovement::GetReadyImageObject(bool setToVisible) {
  const Ref<SceneObject> picture = TakePicture(true, setToVisible);
  return picture ? picture->Get<Image>() : nullptr;
}

Ref<SpriteRenderer> BundleRewardMovement::GetReadySpriteObject(bool setToVisible) {
  const Ref<SceneObject> picture = TakePicture(false, setToVisible);
  return picture ? picture->Get<SpriteRenderer>() : nullptr;
}

int BundleRewardMovement::GetReadyAmoutObjectCount(int maximum) const {
  // Counts from the cursor where TakePicture searches, so at least this many can be taken in a
  // row.
  const auto free = std::count_if(m_imageSpritePool.begin() + currentImageSpritePoolCursor,
                                  m_imageSpritePool.end(), IsFree);
  return std::min(maximum, static_cast<int>(free));
}

void BundleRewardMovement::ResetObject(SceneObject& object) {
  // Tweens left from an earlier flight would go on changing the values that are set below.
  KillTweens(object);
  object.SetParent({});
  object.SetLocalScale(1);
  object.SetLocalRotation(kNoRotation);
  if (const auto graphic = object.Get<Graphic>()) graphic->SetAlpha(1);
  if (const auto renderer = object.Get<SpriteRenderer>()) renderer->color.a = 1;
}

void BundleRewardMovement::addObjectToPool(SceneObject& sourceObject, int number) {
  // A count of 0 adds no entry, so a pool that GetNextObject finds has at least one copy, and its
  // modulo never divides by zero.
  for (int i = 0; i < number; ++i)
    instantiatedObjects[&sourceObject].emplace_back(CreatePoolCopy(sourceObject));
}

void BundleRewardMovement::removeObjectsFromPool(SceneObject& sourceObject) {
  for (const Ref<SceneObject>& copy : instantiatedObjects[&sourceObject]) {
    if (copy) copy->Destroy();
  }
  instantiatedObjects.erase(&sourceObject);
  // A cursor left behind could point past the end of a smaller pool built later for the same
  // source.
  poolCursors.erase(&sourceObject);
}

Ref<SceneObject> BundleRewardMovement::GetNextObject(SceneObject& sourceObj, bool activateObject) {
  BundleRewardMovement& self = *Ins();
  const auto pool = self.instantiatedObjects.find(&sourceObj);
  if (pool == self.instantiatedObjects.end()) return {};
  std::size_t& cursor = self.poolCursors[&sourceObj];
  // With three copies the fourth call returns the first again, even if it is still in flight.
  const Ref<SceneObject> copy = pool->second[cursor];
  cursor = (cursor + 1) % pool->second.size();
  if (copy && activateObject) copy->SetActive(true);
  return copy;
}

void BundleRewardMovement::DoUIAnimRewardMovement(const Asset<Texture>& sprite, Vec2 startAnchorPosition,
                                                  Canvas& canvasAnim, int amoutReward, UiRect& target,
                                                  const RewardFlight& flight) {
  for (int i = 0; i < amoutReward; ++i) {
    const Ref<Image> icon = GetReadyImageObject(true);
    // When the pictures run out, the remaining icons are dropped. The callback belongs to each
    // icon that lands, not to each one asked for.
    if (!icon) return;
    icon->sprite = sprite;
    icon->Object().SetParent(canvasAnim.Object(), Keep::Local);
    icon->SetNativeSize();
    // The lambdas outlive this call, so they hold flight by value and the icon and target as Refs.
    flight.startAnim->DoUIAnim(
        startAnchorPosition, icon->GetRect(), flight.startDuration, [this, icon, goal = Ref(target), flight] {
          flight.moveAnim->DoUIMoveAnim(
              icon->GetRect(), *goal, flight.moveDuration,
              [this, icon, goal, flight] { Arrive(icon->Object(), goal->Object(), flight); });
        });
  }
}

void BundleRewardMovement::DoAnimRewardMovement(SceneObject& source, Vec3 start, int amoutReward,
                                                SceneObject& target, const RewardFlight& flight) {
  for (int i = 0; i < amoutReward; ++i) {
    if (const Ref<SceneObject> copy = GetNextObject(source, true))
      DoAnimRewardMovement({copy}, start, target, flight);
  }
}

void BundleRewardMovement::DoAnimRewardMovement(const std::vector<Ref<SceneObject>>& objects, Vec3 start,
                                                SceneObject& target, const RewardFlight& flight) {
  for (const Ref<SceneObject>& object : objects) {
    ResetObject(*object);
    FlyInWorld(*object, start, target, flight);
  }
}

void BundleRewardMovement::DoAnimRewardMovement(const Asset<Texture>& sprite, Vec3 start, int amoutReward,
                                                SceneObject& target, const RewardFlight& flight) {
  for (int i = 0; i < amoutReward; ++i) {
    const Ref<SpriteRenderer> icon = GetReadySpriteObject(true);
    if (!icon) return;
    icon->sprite = sprite;
    FlyInWorld(icon->Object(), start, target, flight);
  }
}

void BundleRewardMovement::FlyInWorld(SceneObject& icon, Vec3 start, Ref<SceneObject> target,
                                      const RewardFlight& flight) {
  flight.startAnim->DoAnim(start, icon, flight.startDuration, [this, &icon, target, flight] {
    // With the target gone there is nowhere to fly, so the icon is hidden, which frees a picture,
    // and callBack is not run.
    if (!target) return icon.SetActive(false);
    flight.moveAnim->DoMoveAnim(icon, *target, flight.moveDuration,
                                [this, &icon, target, flight] { Arrive(icon, target, flight); });
  });
}

void BundleRewardMovement::Arrive(SceneObject& icon, Ref<SceneObject> target, const RewardFlight& flight) {
  icon.SetActive(false);
  // A waiting picture must not end with the canvas that it last flew on.
  if (icon.Parent()) icon.SetParent(Object(), Keep::Local);
  // endAnim takes the callback over; it is run directly only without that strategy or when the
  // target has gone.
  if (flight.endAnim && target)
    return flight.endAnim->DoAnim(*target, flight.endDuration, true, flight.callBack);
  if (flight.callBack) flight.callBack();
}

}  // namespace edgewise
