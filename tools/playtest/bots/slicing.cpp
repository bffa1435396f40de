#include "playtest/bots/slicing.h"

#include "engine/input/input.h"
#include "minigames/fruit/darez_fruit_manager.h"
#include "minigames/fruit/fruit.h"
#include "playtest/driver.h"

namespace edgewise::playtest {
namespace {

using Path = std::vector<Vec2>;

constexpr float kLegTime = static_cast<float>(kFramesPerSlashLeg) / Driver::kFramesPerSecond;
/// In metres: how far a stroke starts before its first fruit, and how far it stays from a bomb.
constexpr float kRunUp = 1.4f, kBombClearance = 1.7f;
/// A fruit that rises more slowly than this is about to hang in the air.
constexpr float kRipeSpeed = 7;

Vec2 PlaceAt(const Fruit& fruit, std::size_t leg) {
  return fruit.Object().Position() + fruit.rigid->velocity * kLegTime * static_cast<float>(leg);
}

float DistanceToLeg(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 leg = to - from;
  const float along = glm::dot(point - from, leg) / std::max(glm::dot(leg, leg), 1e-6f);
  return glm::distance(point, from + leg * Clamp01(along));
}

bool IsSafe(const Path& path) {
  for (const Ref<Fruit>& fruit : Scene::FindAll<Fruit>()) {
    for (std::size_t leg = 1; fruit->isBomb && leg < path.size(); ++leg) {
      if (DistanceToLeg(PlaceAt(*fruit, leg), path[leg - 1], path[leg]) < kBombClearance) return false;
    }
  }
  return true;
}

/// From left to right, once one of them has begun to fall.
std::vector<Ref<Fruit>> RipeFruits() {
  std::vector<Ref<Fruit>> ripe = Scene::FindAll<Fruit>();
  std::erase_if(ripe, [](const Ref<Fruit>& fruit) {
    const bool isInSight = Camera::Main()->WorldToViewportPoint(fruit->Object().Position()).y > 0;
    return fruit->isBomb || fruit->isCutted || !isInSight || fruit->rigid->velocity.y > kRipeSpeed;
  });
  if (std::ranges::none_of(ripe, [](const Ref<Fruit>& fruit) { return fruit->rigid->velocity.y < 0; }))
    return {};
  std::ranges::sort(ripe, {}, [](const Ref<Fruit>& fruit) { return fruit->Object().Position().x; });
  return ripe;
}

Path Through(const std::vector<Ref<Fruit>>& fruits, Vec2 heading) {
  Path path{PlaceAt(*fruits.front(), 1) - heading * kRunUp};
  for (const Ref<Fruit>& fruit : fruits) path.push_back(PlaceAt(*fruit, path.size()) + heading * 0.2f);
  return path;
}

/// Through all of them, or else through any one from any side.
Path SafePath(const std::vector<Ref<Fruit>>& fruits) {
  if (Path all = Through(fruits, {1, 0}); IsSafe(all)) return all;
  for (const Ref<Fruit>& fruit : fruits) {
    for (const Vec2 heading : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      if (Path one = Through({fruit}, heading); IsSafe(one)) return one;
    }
  }
  return {};
}

}  // namespace

bool IsSlicing() {
  if (!DarezFruitManager::Exists()) return false;
  const DarezFruitManager& game = *DarezFruitManager::Ins();
  return game.bladeControl->IsGameRun() && !game.isEnding;
}

std::vector<Vec2> PlanSlash() {
  const std::vector<Ref<Fruit>> fruits = RipeFruits();
  Path path = fruits.empty() ? Path() : SafePath(fruits);
  for (Vec2& corner : path) {
    const Vec2 pixel = Camera::Main()->WorldToScreenPoint(Vec3(corner, 0));
    corner = {pixel.x, Screen::Height() - pixel.y};
  }
  return path;
}

}  // namespace edgewise::playtest
