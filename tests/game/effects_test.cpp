/*
 * Checks the duel's pools, hit effects, keys, map loader and tween helpers in a bare engine,
 * without booting the game. The fixture writes tiny templates and scenes, and the tests either
 * load these or instantiate the real effect managers, then step the clock and look at what is
 * shown. Two kinds of pool appear: a PoolObject, which grows and hands out copies by a cursor, and
 * the named rings of PoolManager, which keep a fixed size and start over. Effects are reused, so
 * several tests check that an earlier use leaves nothing behind in the next.
 */
#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "game/duel/map_loader.h"
#include "game/effects/hit_fx_manager.h"
#include "game/effects/key_gacha_pool.h"
#include "game/effects/key_obj.h"
#include "game/effects/particle_effect_manager.h"
#include "game/effects/pool_manager.h"
#include "game/effects/utility_handler.h"
#include "game/user_save_data.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

/// Counts what its pool tells it.
class PoolListener final : public Component {
 public:
  void OnSpawned() { ++spawned; }
  void OnDeSpawned() { ++despawned; }

  int spawned = 0, despawned = 0;

  EDGEWISE_FIELDS(PoolListener, (Component))
};
// Registering both methods by name lets a pool call them on a type it does not know, and lets the
// JSON templates below name the component.
EDGEWISE_COMPONENT(PoolListener, OnSpawned, OnDeSpawned)

class Effects : public test::EngineTest {
 protected:
  // The content has to exist before a test loads it. An empty template is enough for a copy that
  // is merely counted or moved.
  Effects() {
    content.Write("templates/thing.json", "{}");
    content.Write("scenes/Pools.json", R"([{"name": "Manager", "PoolManager": {"pools": [
        {"namePool": "Ring", "model": "@thing", "maxObject": 4}]}}])");
    content.Write("scenes/Empty.json", "[]");
  }

  /// The place in the pool of the next copy.
  static int Take(PoolObject& pool, bool keep) {
    // The copy is fetched before the search, so one that the pool has just grown is found too.
    const Ref<SceneObject> copy = pool.GetNextObject(keep);
    return std::ranges::find(pool.poolObjs, copy) - pool.poolObjs.begin();
  }
  void AddManagers() {
    Instantiate(LoadTemplate("duel/effects"));
    // A step lets the new managers start up before a test uses them.
    Step();
  }
  static int Shown(const PoolObject& pool) {
    return std::ranges::count_if(pool.poolObjs, [](const auto& copy) { return copy->IsActiveSelf(); });
  }
};

TEST_F(Effects, APoolsCursorSkipsItsLastCopyAndThePoolGrows) {
  // Without keep, the cursor turns back before the last copy: of three copies, 0 and 1 alternate
  // and 2 is not handed out. With keep, every call moves on, so the fourth draw gets index 3, a
  // copy made on demand. Pools of one or none have to grow at once.
  const struct {
    int size;
    bool keep;
    std::vector<int> taken;
  } cases[] = {{3, false, {0, 1, 0, 1}}, {3, true, {0, 1, 2, 3}}, {1, false, {0, 1, 0}}, {0, true, {0, 1}}};
  for (const auto& [size, keep, taken] : cases) {
    PoolObject pool;
    pool.CreatePool(LoadTemplate("thing"), size);
    for (const int index : taken) EXPECT_EQ(Take(pool, keep), index) << size << " copies, keeping " << keep;
  }
  // The pools went out of scope in the loop, and the step lets the destruction of their copies
  // take effect.
  Step();
  EXPECT_EQ(Scene::Current().ObjectCount(), 0) << "copies end with their pool";
}

TEST_F(Effects, ARingComesRoundAndEndsWithItsScene) {
  // The second load checks that the same name can be registered again and leads to the new scene's
  // ring.
  for (int load = 0; load < 2; ++load) {
    Scene::Current().Load("Pools");
    Step();
    // Four copies and the manager that owns the ring.
    EXPECT_EQ(Scene::Current().ObjectCount(), 5);
    Pool& ring = PoolManager::GetPool("Ring");
    // The draws below must yield a usable copy at place 1 again, so the ring has to fill the gap.
    // The fifth draw comes back to place 0.
    ring.sceneObjects[1]->Destroy();
    Step();
    for (const int index : {0, 1, 2, 3, 0}) {
      const Ref<SceneObject> copy = ring.GetObjectInstance();
      EXPECT_EQ(copy, ring.sceneObjects[index]);
    }
  }
  Scene::Current().Load("Empty");
  EXPECT_EQ(Scene::Current().ObjectCount(), 0);
  EXPECT_THROW(PoolManager::GetPool("Ring"), std::out_of_range);
}

TEST_F(Effects, RingsTakeTheirCopiesBackAndTellACopyThatItIsLetGo) {
  content.Write("templates/listened.json", R"({"PoolListener": {}})");
  content.Write("scenes/Shelved.json", R"([{"name": "Manager", "PoolManager": {"pools": [
      {"namePool": "Listened", "model": "@listened", "maxObject": 2, "parent": "Shelf"},
      {"namePool": "Plain", "model": "@thing", "maxObject": 3, "parent": "Shelf"}]},
      "children": [{"name": "Shelf"}]}, {"name": "Elsewhere"}])");
  Scene::Current().Load("Shelved");
  Step();
  const Ref<SceneObject> shelf = Scene::FindObject("Manager/Shelf"),
                         elsewhere = Scene::FindObject("Elsewhere");
  for (const char* name : {"Listened", "Plain"}) {
    // Moved away from the shelf, so that the count below proves that the copies were brought back
    // and had not simply stayed.
    for (const Ref<SceneObject>& copy : PoolManager::GetPool(name).sceneObjects) copy->SetParent(elsewhere);
  }
  PoolManager::ReturnAllPool();
  // Two listened copies and three plain ones.
  EXPECT_EQ(shelf->ChildCount(), 5);

  Pool& listened = PoolManager::GetPool("Listened");
  SceneObject& copy = listened.GetObjectInstance();
  const PoolListener& listener = *copy.Get<PoolListener>();
  // The return above told this copy nothing, since it had not been handed out: its count of
  // despawns is still 0.
  EXPECT_TRUE(copy.IsActiveSelf() && listener.spawned == 1 && listener.despawned == 0);
  listened.OnInactive(copy);
  EXPECT_TRUE(!copy.IsActiveSelf() && listener.despawned == 1);
  SceneObject& plain = PoolManager::GetPool("Plain").GetObjectInstance();
  PoolManager::GetPool("Plain").OnInactive(plain);
  EXPECT_FALSE(plain.IsActiveSelf()) << "a copy without a listener is let go all the same";
}

TEST_F(Effects, AnEffectsOldTimerDoesNotEndItsNextUse) {
  AddManagers();
  ParticleEffectManager& manager = *ParticleEffectManager::Ins();
  const auto first = manager.ShowFx("ConfettiBlastRainbow", Vec3(0), 1);
  // Switched off by hand, the copy is free again while its one-second timer still runs.
  first->Object().SetActive(false);
  EXPECT_EQ(manager.ShowFx("ConfettiBlastRainbow", Vec3(0), 3), first);
  // After two seconds the first use's timer has run out, but the second use has a second to go. It
  // ends after three.
  StepSeconds(2);
  EXPECT_TRUE(first->IsRunning());
  StepSeconds(1.1);
  EXPECT_FALSE(first->IsRunning());

  // An unknown name yields no effect and reports a fault instead of throwing.
  EXPECT_FALSE(manager.ShowFx("Nothing", Vec3(0), 1));
  EXPECT_NE(TakeFault(), "");
}

TEST_F(Effects, BlockedAndBoostedHitsLookTheirPart) {
  AddManagers();
  HitFxManager& fx = *HitFxManager::Ins();
  const struct {
    int dame;
    bool isBlocked, isBoosted;
    const char* text;
    // Zero damage reads "Blocked" even without the flag but keeps the ordinary sparks; the
    // defending sparks come with the flag.
    const PoolObject& sparks;
  } cases[] = {{12, false, false, "12", fx.lowFxPool},
               {0, false, false, "Blocked", fx.lowFxPool},
               {12, true, false, "Blocked", fx.defendFxPool},
               {24, false, true, "24", fx.hitBuffFxPool}};
  for (const auto& hit : cases) {
    fx.ShowFx(hit.dame, PlayerPos::Player2, HitPos::LowLeft, Vec3(0), hit.isBlocked, hit.isBoosted, -1, true);
    StepSeconds(0.4);
    EXPECT_EQ(Scene::Find<WorldText>()->text, hit.text);
    EXPECT_EQ(Scene::Find<WorldText>()->paint.color, hit.isBoosted ? kRed : kWhite);
    EXPECT_EQ(Shown(hit.sparks), 1);
    // Waiting until the effect is over matters for the next pass too, because Scene::Find must
    // meet the new number and not the old one.
    StepSeconds(fx.time2Live);
    EXPECT_EQ(Shown(hit.sparks) + Shown(fx.txtPool), 0);
  }
}

TEST_F(Effects, AHitsNumberStartsOnTheAttackersSideAndItsSparkFacesTheWayOfTheBlow) {
  AddManagers();
  HitFxManager& fx = *HitFxManager::Ins();
  for (const PlayerPos victim : {PlayerPos::Player1, PlayerPos::Player2}) {
    fx.ShowFx(12, victim, HitPos::None, Vec3(0), false, false, -1, false);
    const float x = Scene::Find<WorldText>()->Object().Position().x;
    // The hit is at the origin, so the sign of x is the number's own offset: positive when Player2
    // is struck, negative when Player1 is.
    EXPECT_EQ(x > 0, victim == PlayerPos::Player2) << x;
    StepSeconds(fx.time2Live + 0.1);
  }

  const struct {
    HitPos hitPos;
    float yaw;
    const PoolObject& sparks;
  } cases[] = {{HitPos::Hight, -90, fx.heightFxPool},
               {HitPos::HightLeft, 0, fx.heightFxPool},
               {HitPos::HightRight, 180, fx.heightFxPool},
               {HitPos::LowRight, -180, fx.lowFxPool}};
  for (const auto& [hitPos, yaw, sparks] : cases) {
    fx.ShowFx(12, PlayerPos::Player2, hitPos, Vec3(0), false, false, -1, true);
    const auto shown =
        std::ranges::find_if(sparks.poolObjs, [](const auto& copy) { return copy->IsActiveSelf(); });
    ASSERT_NE(shown, sparks.poolObjs.end());
    // Directions are compared instead of angles, because -180 and 180 degrees are the same facing.
    const Vec3 facing = (*shown)->Rotation() * kForward, wanted = FromEuler({0, yaw, 0}) * kForward;
    EXPECT_NEAR(glm::distance(facing, wanted), 0, 1e-3f) << static_cast<int>(hitPos);
    StepSeconds(fx.time2Live + 0.1);
  }
}

TEST_F(Effects, AMapLoaderSwitchesItsObjectsOffUnlessItIsToldToLoadThem) {
  for (const bool ignoreLoad : {false, true}) {
    const std::string name = fmt::format("map_{}", ignoreLoad);
    // Scenery starts in the opposite of the expected state, so a loader that did nothing would
    // fail both passes. With ignoreLoad true it goes from off to on, with false from on to off.
    content.Write("templates/" + name + ".json",
                  fmt::format(R"({{"MapLoader": {{"ignoreLoad": {}, "loaderObjects": ["Scenery"]}},
                                   "children": [{{"name": "Scenery", "active": {}}}]}})",
                              ignoreLoad, !ignoreLoad));
    const SceneObject& loader = Instantiate(LoadTemplate(name));
    EXPECT_EQ(loader.Find("Scenery")->IsActiveSelf(), ignoreLoad) << name;
  }
}

TEST_F(Effects, AKeyDropsOnlyWhenTheLevelReservedOneAndCountsOnce) {
  AddManagers();
  KeyGachaPool& keys = *KeyGachaPool::Ins();
  const int held = UserSaveData::Ins()->keysGacha;
  // Nothing is reserved yet, so this must neither show a key nor count one.
  keys.ShowKey({1, 0, 2});
  EXPECT_EQ(Shown(keys.keyPool), 0);
  EXPECT_EQ(UserSaveData::Ins()->keysGacha, held);

  const Ref<SceneObject> key = keys.GetKeyFromPool();
  EXPECT_FALSE(key->IsActiveSelf()) << "reserved out of sight";
  keys.ShowKey({1, 0, 2});
  EXPECT_EQ(Shown(keys.keyPool), 1);
  EXPECT_TRUE(key->IsActiveSelf());
  // The key appears 0.9 above the given point: (1, 0, 2) becomes (1, 0.9, 2).
  EXPECT_NEAR(glm::distance(key->Position(), Vec3(1, 0.9f, 2)), 0, 1e-5f);
  EXPECT_EQ(UserSaveData::Ins()->keysGacha, held + 1);
  keys.ResetPool();
  EXPECT_EQ(Shown(keys.keyPool), 0);
}

TEST_F(Effects, AShownKeyStandsUprightAndSwellsFromTheSizeItHasToTwiceAndSettlesAtOne) {
  SceneObject& pickup = Instantiate(LoadTemplate("duel/key"));
  SceneObject& key = *pickup.Get<KeyObj>()->key;
  SceneObject& flier = *pickup.Get<KeyObj>()->animTween;
  // Lets the first showing play out, so that its tweens do not disturb the values set below.
  StepSeconds(1);
  pickup.SetActive(false);
  // Whatever a shake and a flight to the key slot left it at.
  key.SetLocalScale(0.7f);
  key.SetLocalEuler({0, 0, 80});
  flier.SetLocalEuler({30, 60, 120});
  flier.SetLocalPosition({2, 3, 0});
  pickup.SetActive(true);
  // Place and rotation are put right on activation, before any step. The scale is not: the
  // swelling starts from the leftover 0.7.
  EXPECT_EQ(flier.LocalPosition(), Vec3(0));
  for (const SceneObject* part : {&key, &flier}) EXPECT_NEAR(glm::length(part->LocalEuler()), 0, 0.01f);
  Step();
  EXPECT_GT(key.LocalScale().x, 0.7f);
  // With the step above this makes 24 steps of a sixtieth of a second, the moment of the greatest
  // size.
  Step(23);  // 0.4 s in all.
  EXPECT_NEAR(key.LocalScale().x, 2, 0.1f);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(key.LocalScale().x, 1);
}

TEST_F(Effects, ACurvedMoveBulgesAwayFromItsTargetAndCompletes) {
  // Halfway along the straight line to (-1, 4, 0) lies (-0.5, 2, 0). The bulge of 2 pushes that
  // point away from the target's side, to x = 1.5; the second case mirrors it.
  const std::pair<Vec3, Vec3> targetsAndMiddles[] = {{{-1, 4, 0}, {1.5f, 2, 0}}, {{1, 4, 0}, {-1.5f, 2, 0}}};
  for (const auto& [target, middle] : targetsAndMiddles) {
    SceneObject& object = Scene::Create();
    bool isDone = false;
    UtilityHandler::MoveTweenSpline(object, target, 2, Direction_Define::TOP, 1, Ease::Linear,
                                    [&] { isDone = true; });
    EXPECT_TRUE(StepUntil([&] { return glm::distance(object.Position(), middle) < 0.1f; }, 1));
    EXPECT_TRUE(StepUntil([&] { return isDone; }, 1));
    // Exact equality: the move must end on the target itself, not merely close to it.
    EXPECT_EQ(object.Position(), target);
  }
}

TEST_F(Effects, AWorldPointFindsItsPlaceEvenOnACanvasStretchedOverAnother) {
  content.Write("scenes/Screen.json", R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -5],
      "Camera": {"orthographic": true, "orthographicSize": 1}},
      {"name": "Outer", "Canvas": {}, "children": [{"name": "Inner", "Canvas": {}}]}])");
  Scene::Current().Load("Screen");
  Step();
  const Camera& eye = *Camera::Main();
  for (const char* path : {"Outer", "Outer/Inner"}) {
    const Canvas& canvas = *Scene::FindObject(path)->Get<Canvas>();
    const Vec2 place = UtilityHandler::ConvertWorldPositionToScreenPosition({0.5f, 0.5f, 0}, canvas);
    EXPECT_EQ(place, UtilityHandler::ConvertWorldPositionToScreenPosition({0.5f, 0.5f, 0}, canvas, eye))
        << path;
    // The two overloads would also agree if both returned zero, so the point must lie clearly off
    // the centre as well.
    EXPECT_GT(std::abs(place.y), 100) << path;
  }
}

TEST_F(Effects, UtilityHelpersKeepTheirPromises) {
  using namespace UtilityHandler;
  EXPECT_EQ(FormatMoneyText(0) + " " + FormatMoneyText(-100) + " " + FormatMoneyText(1234567),
            "0 -100 1,234,567");
  EXPECT_EQ(ToEnum<FaceExpression>("tROLL"), FaceExpression::Troll);
  // With case ignoring switched off, the spelling has to match the enumerator exactly.
  EXPECT_THROW(ToEnum<FaceExpression>("troll", false), std::invalid_argument);
  // The byte outside ASCII comes back unchanged.
  EXPECT_EQ((std::string{ToUpperFast('a'), ToLowerFast('Z'), ToUpperFast('\xe9')}), "Az\xe9");

  // min + r % max + 1. The arithmetic shifts leave every draw of the generator at 0 or above, so the
  // result runs from min + 1 to min + max.
  EXPECT_EQ(GetARandomNumber(3, 3), 3);
  EXPECT_THROW(GetARandomNumber(std::int64_t{3}, std::int64_t{0}), std::invalid_argument);
  // The second argument is a count and not an upper bound: from -5 with 3 the results are -5 + 0 +
  // 1 = -4 up to -5 + 2 + 1 = -2.
  for (const auto& [min, max, expected] :
       {std::tuple{0, 10, std::set{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {-5, 3, std::set{-4, -3, -2}}}) {
    std::set<int> drawn;
    // With 400 even draws, missing one of ten values is practically impossible, so the sets can be
    // compared exactly.
    for (int i = 0; i < 400; ++i) drawn.insert(GetARandomNumber(min, max));
    EXPECT_EQ(drawn, expected) << min << " " << max;
  }

  const std::vector ordered{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  std::vector shuffled = ordered;
  for (int i = 0; i < 50; ++i) ShuffleList(shuffled);
  // An even shuffle of twelve items restores the order once in 479,001,600 cases, so equality here
  // means that nothing was shuffled.
  EXPECT_NE(shuffled, ordered);
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
}

}  // namespace
}  // namespace edgewise
