/*
 * Writes effect templates from snippets of JSON, runs them and checks either the number of living
 * particles or the colour of a pixel in a screenshot. Counts are chosen so that they can be worked
 * out by hand and must not depend on the length of a frame. Screenshots are taken through an
 * orthographic camera that is created at the first look and used again afterwards.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

class ParticlesTest : public test::EngineTest {
 protected:
  // Each call writes a template under a new name, so the settings of one effect can't be mixed up
  // with those of an earlier one. The fields go into the JSON as they are, and bad ones make the
  // call throw.
  ParticleSystem& Make(const std::string& fields, const std::string& children = "") {
    const std::string name = "effect" + std::to_string(++made_);
    content.Write("templates/" + name + ".json",
                  R"({"ParticleSystem": {)" + fields + R"(}, "children": [)" + children + "]}");
    return *Instantiate(LoadTemplate(name)).Get<ParticleSystem>();
  }

  /// What a camera that looks along +z sees at a point of the world, against black.
  static Color SeenAt(Vec3 point) {
    Ref<Camera> camera = Scene::Find<Camera>();
    if (!camera) {
      camera = Scene::Create().Add<Camera>();
      camera->orthographic = true;
      camera->clear = CameraClear::Color;
      camera->Object().SetPosition({0, 0, -10});
    }
    const Pixels picture = Graphics::Current().Screenshot();
    const glm::ivec2 pixel = camera->WorldToScreenPoint(point);
    // Screen points count y from the bottom and the rows of the picture from the top, so the row
    // is flipped.
    return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
  }

 private:
  int made_ = 0;
};

TEST_F(ParticlesTest, EmitsTheSameAtAnyFrameRate) {
  // Counts after 2.2 s with a default duration of 1 s. The first particle of a rate comes at once,
  // so a rate of 2 after a delay of 1 s gives three, at 0, 0.5 and 1. Looping bursts of 3 and 4
  // give 3 + 4 + 3 + 4 + 3 = 17. A duration of 0.0625 starts its 36th pass at 2.1875 s, and at 10
  // frames a second some frames hold two passes. Prewarming begins with a full life's worth, 9 * 2
  // = 18.
  const std::pair<const char*, int> cases[] = {
      {R"("life": 9, "rate": 10)", 10},
      {R"("life": 9, "rate": 2, "loop": true, "startDelay": 1)", 3},
      {R"("life": 9, "bursts": [{"count": 3}, {"time": 0.5, "count": 4}])", 7},
      {R"("life": 9, "bursts": [{"count": 3}, {"time": 0.5, "count": 4}], "loop": true)", 17},
      {R"("life": 9, "bursts": [{"count": 1}], "duration": 0.0625, "loop": true)", 36},
      {R"("life": 9, "rate": 2, "loop": true, "prewarm": true)", 18},
      {R"("life": 1, "bursts": [{"count": 3}])", 0}};
  for (const int framesPerSecond : {10, 60, 240}) {
    for (const auto& [fields, expected] : cases) {
      const ParticleSystem& system = Make(fields);
      Step(framesPerSecond * 22 / 10, 1.0 / framesPerSecond);
      EXPECT_EQ(system.ParticleCount(), expected) << fields << " at " << framesPerSecond;
    }
  }
}

TEST_F(ParticlesTest, PlayStopAndClearReachTheChildren) {
  ParticleSystem& root = Make(R"("playOnEnable": false)",
                              R"({"ParticleSystem": {"playOnEnable": false, "loop": true, "rate": 20}})");
  EXPECT_FALSE(root.IsPlaying());
  root.Play();
  StepSeconds(3);
  root.Stop();
  StepSeconds(0.5);
  // The root emits nothing itself; it counts as playing as long as particles of its child are
  // alive, even after the stop.
  EXPECT_TRUE(root.IsPlaying());
  StepSeconds(0.6);
  EXPECT_FALSE(root.IsPlaying());

  root.Play();
  StepSeconds(0.5);
  root.Stop();
  root.Clear();
  EXPECT_FALSE(root.IsPlaying());
}

TEST_F(ParticlesTest, OnlyRealTimeSystemsRunWhileTheGameIsFrozen) {
  Time::SetScale(0);
  const ParticleSystem& frozen = Make(R"("rate": 10)");
  const ParticleSystem& running = Make(R"("rate": 10, "realTime": true)");
  StepSeconds(0.45);
  EXPECT_EQ(frozen.ParticleCount(), 0);
  // Particles come at 0, 0.1, 0.2, 0.3 and 0.4 s.
  EXPECT_EQ(running.ParticleCount(), 5);
}

TEST_F(ParticlesTest, AParticleIsDrawnTintedWhereItsFlightHasTakenIt) {
  // Upside down and twice the size: it is thrown along -x, and still falls toward the ground.
  ParticleSystem& system = Make(R"("bursts": [{}], "life": 5, "size": 0.1, "speed": 1, "gravity": 2,
                                   "shape": {"kind": "Cone", "angle": 0, "rotation": [0, 0, -90]})");
  system.Object().SetEuler({0, 0, 180});
  system.Object().SetLocalScale(2);
  // In 1 s the particle flies 1 and falls half of 2, which is 1 as well; the scale doubles both,
  // so it is at (-2, -2).
  StepSeconds(1);
  // Set after the particle was emitted, and still expected to tint it.
  system.startColor = kRed;
  EXPECT_EQ(SeenAt({-2, -2, 0}), kRed);
  EXPECT_EQ(SeenAt({0, 0, 0}), kBlack);

  // An effect meant for a canvas must not be drawn by the world camera.
  system.onCanvas = true;
  EXPECT_EQ(SeenAt({-2, -2, 0}), kBlack);
}

TEST_F(ParticlesTest, WorldSpaceParticlesStayWhereTheObjectWasPlacedAfterPlay) {
  ParticleSystem& system = Make(R"("bursts": [{}], "size": 0.2, "space": "World")");
  // The burst isn't placed until the first step, so it starts here and not where the object was
  // created. The later move must leave it behind.
  system.Object().SetPosition({1, 1, 0});
  Step();
  system.Object().SetPosition({100, 0, 0});
  Step();
  EXPECT_EQ(SeenAt({1, 1, 0}), kWhite);
}

TEST_F(ParticlesTest, ImpossibleSettingsAreRefused) {
  // No duration, a range that is upside down, a burst at the very end of the default duration of
  // 1, an excessive rate, and keys that go back in time.
  for (const char* fields : {R"("duration": 0)", R"("life": [2, 1])", R"("bursts": [{"time": 1}])",
                             R"("rate": 1e9)", R"("sizeOverLife": [[0.5, 1], [0.2, 0]])"})
    EXPECT_THROW(Make(fields), ContentError) << fields;
}

TEST_F(ParticlesTest, EveryEffectOfTheGameLoadsAndEmits) {
  const auto effects = LoadTemplates("fx/");
  ASSERT_FALSE(effects.empty());
  for (const Ref<SceneObject>& effect : effects) {
    const Ref<ParticleSystem> root = Instantiate(*effect).Get<ParticleSystem>();
    ASSERT_TRUE(root) << effect->name;
    // Started by hand, so that effects which don't play on their own are covered too. The root
    // itself has to emit within a second.
    root->Play();
    EXPECT_TRUE(StepUntil([&] { return root->ParticleCount() > 0; }, 1)) << effect->name;
  }
}

}  // namespace
}  // namespace edgewise
