/*
 * Hands out hidden keys from a small pool and shows them where they drop. A key counts for the
 * player when it is shown, not when it is claimed.
 */
#include "game/effects/key_gacha_pool.h"

#include "engine/scene/register.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

constexpr int kKeyCount = 3;
constexpr float kHoverHeight = 0.9f;

// The key is placed before it is shown, so it never appears at its last spot.
void Drop(SceneObject& key, Vec3 ground) {
  key.SetPosition(ground + kUp * kHoverHeight);
  key.SetActive(true);
  ++UserSaveData::Ins()->keysGacha;
}

}  // namespace

EDGEWISE_COMPONENT(KeyGachaPool)

void KeyGachaPool::OnCreate() {
  SingletonMono::OnCreate();
  keyPool.CreatePool(keyModel, kKeyCount);
}

Ref<SceneObject> KeyGachaPool::GetKeyFromPool() {
  return currentKey = keyPool.GetNextObject(false);
}

void KeyGachaPool::ShowKey(Vec3 pos) {
  if (currentKey) Drop(*currentKey, pos);
}

void KeyGachaPool::ShowKey(Vec3 pos, Ref<SceneObject>& keyObj) {
  keyObj = keyPool.GetNextObject(false);
  Drop(*keyObj, pos);
}

// Without a reservation, ShowKey(pos) does nothing until GetKeyFromPool is called again.
void KeyGachaPool::ResetPool() {
  keyPool.ReturnPool();
  currentKey = {};
}

}  // namespace edgewise
