/*
 * Runs the physics engine frame by frame and compares bodies, triggers, joints and rays with
 * values worked out by hand. The fixture's helpers put objects into the current scene, and Listen
 * turns contact signals into a list of strings, so that a test can check what happened and in
 * which order. A frame here lasts a sixtieth of a second while physics takes five steps in six
 * frames, and several tests are about the frames where the two don't line up.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::ElementsAre;

class PhysicsTest : public test::EngineTest {
 protected:
  template <class Kind>
  static Kind& Make(const char* name, Vec3 position, Ref<SceneObject> parent = {}) {
    SceneObject& object = Scene::Create(name, parent);
    object.SetLocalPosition(position);
    return object.Add<Kind>();
  }

  // The collider goes on first, and its Object() leads back to the scene object that gets the
  // body. The tests count on a default radius of 0.5.
  static Rigidbody& Ball(const char* name, Vec3 position, Ref<SceneObject> parent = {}) {
    return Make<SphereCollider>(name, position, parent).Object().Add<Rigidbody>();
  }

  static BoxCollider& Slab(const char* name, Vec3 position, Vec3 size, bool isTrigger = false) {
    auto& box = Make<BoxCollider>(name, position);
    box.size = size;
    box.isTrigger = isTrigger;
    return box;
  }

  static SphereCollider& Blade(Vec3 position) {
    auto& blade = Make<SphereCollider>("Blade", position);
    blade.radius = 0.05f;
    blade.isTrigger = true;
    return blade;
  }

  // Takes a body or a collider, since both carry these signals. Each entry names the other object,
  // and the list grows until a test swaps it for an empty one.
  void Listen(ContactSignals& signals) {
    signals.onTriggerEnter.Add(*engine,
                               [this](Collider& other) { heard.push_back("+" + other.Object().name); });
    signals.onTriggerExit.Add(*engine,
                              [this](Collider& other) { heard.push_back("-" + other.Object().name); });
    signals.onContactEnter.Add(*engine,
                               [this](const Contact& c) { heard.push_back("hit " + c.other.Object().name); });
    signals.onContactExit.Add(*engine,
                              [this](const Contact& c) { heard.push_back("left " + c.other.Object().name); });
  }

  std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ABodyFallsLandsAndRests) {
  Slab("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody& ball = Ball("Ball", {0, 10, 0});
  Listen(ball);
  Vec3 normal{};
  ball.onContactStay.Add(*engine, [&](const Contact& contact) { normal = contact.normal; });
  StepSeconds(1);
  EXPECT_NEAR(ball.velocity.y, -9.81f, 0.01f);
  EXPECT_NEAR(ball.Object().Position().y, 10 - 9.81f / 2, 0.15f);
  StepSeconds(2);
  // The floor's top is at -0.5 + 1 / 2 = 0, so the ball's centre comes to rest one radius above
  // it.
  EXPECT_NEAR(ball.Object().Position().y, 0.5f, 0.02f);
  EXPECT_NEAR(normal.y, 1, 0.01f);

  ball.Object().SetPosition({3, 8, 0});
  Step(3);
  EXPECT_NEAR(glm::distance(ball.Object().Position(), {3, 8, 0}), 0, 0.05f);
  EXPECT_THAT(heard, ElementsAre("hit Floor", "left Floor"));
}

TEST_F(PhysicsTest, MovesEvenlyBetweenSteps) {
  Rigidbody& ball = Ball("Ball", {});
  ball.useGravity = false;
  ball.velocity = {6, 0, 0};
  Step(3);
  // Six units a second make 0.1 a frame. Positions taken straight from the physics steps would
  // move by 0.12 in five frames and by nothing in the sixth.
  for (int frame = 0; frame < 20; ++frame) {
    const float before = ball.Object().Position().x;
    Step();
    EXPECT_NEAR(ball.Object().Position().x - before, 0.1f, 0.002f) << frame;
  }
}

TEST_F(PhysicsTest, PushesRespectMassAndFrozenAxes) {
  Rigidbody& ball = Ball("Ball", {});
  ball.mass = 2;
  ball.angularDrag = 0;
  ball.constraints = {Freeze::PositionY, Freeze::RotationX};
  ball.AddForce({300, 300, 0});
  ball.AddImpulse({0, 0, 4});
  ball.AddTorqueImpulse({0.4f, 0.4f, 0});
  // The force acts for a single step of 0.02 s: 300 / 2 * 0.02 = 3. The impulse gives 4 / 2 = 2.
  // The ball's inertia is 2/5 * 2 * 0.5 * 0.5 = 0.2, so the torque impulse gives 0.4 / 0.2 = 2.
  StepSeconds(0.5);
  EXPECT_LT(glm::distance(ball.velocity, {3, 0, 2}), 0.001f);
  EXPECT_LT(glm::distance(ball.angularVelocity, {0, 2, 0}), 0.001f);
  EXPECT_EQ(ball.Object().Position().y, 0);

  ball.isKinematic = true;
  const Vec3 held = ball.Object().Position();
  Step(10);
  EXPECT_EQ(ball.Object().Position(), held);
}

TEST_F(PhysicsTest, AFastBodyStopsAtAThinWall) {
  Slab("Wall", {10, 0, 0}, {0.1f, 50, 50});
  Rigidbody& ball = Ball("Ball", {});
  Listen(ball);
  // That is 2.8 units a step, more than ball and wall together are thick (1.1), so checking for
  // overlap at the end of each step could miss the wall.
  ball.velocity = {140, 0, 0};
  StepSeconds(0.5);
  EXPECT_LT(ball.Object().Position().x, 10);
  EXPECT_THAT(heard, testing::Contains("hit Wall"));
}

TEST_F(PhysicsTest, ABladeThatIsOnForOneFrameCutsWhatItCrossesInOrder) {
  // Blade and ball touch within 0.05 + 0.5 = 0.55 of each other: Near at 0.4 is cut, Aside at 0.7
  // is not. Far is made first, so the order heard is not that of creation.
  for (const auto& [name, position] :
       {std::pair("Far", Vec3(3, 0, 0)), {"Near", {-3, 0.4f, 0}}, {"Aside", {0, 0.7f, 0}}})
    Ball(name, position).useGravity = false;
  SphereCollider& blade = Blade({});
  Listen(blade);
  // Every sixth frame has no physics step; the waits try each of them.
  for (int stroke = 0; stroke < 6; ++stroke) {
    blade.SetEnabled(false);
    blade.Object().SetPosition({-9, 0, 0});
    Step(6);
    // The blade moves while it is still off, yet the cut must start from where the last frame left
    // it, at x = -9. Six frames of waiting and one of cutting shift each stroke by one frame
    // against the physics steps.
    blade.Object().SetPosition({9, 0, 0});
    blade.SetEnabled(true);
    Step();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("+Near", "+Far", "-Near", "-Far")) << stroke;
  }
}

TEST_F(PhysicsTest, WhatIsPlacedWhileHiddenSweepsNothing) {
  Slab("Zone", {}, {50, 0.1f, 50}, true);
  Rigidbody& ball = Ball("Ball", {0, 5, 0});
  Listen(ball);
  Step(2);
  // Unlike a collider that is switched off, a hidden object forgets where it was, so its jump
  // through the zone is no path.
  ball.Object().SetActive(false);
  ball.Object().SetPosition({0, -5, 0});
  ball.Object().SetActive(true);
  Step(2);
  EXPECT_THAT(heard, ElementsAre());
}

// As during an advertisement, when the finger still moves the blade.
TEST_F(PhysicsTest, ABladeMovedWhileTheClockStandsStillCutsNothing) {
  Ball("Fruit", {}).useGravity = false;
  SphereCollider& blade = Blade({-3, 0, 0});
  Listen(blade);
  Step();
  Time::SetScale(0);
  blade.Object().SetPosition({3, 0, 0});
  Step(2);
  Time::SetScale(1);
  Step(2);
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(PhysicsTest, AThrownBodyEntersAZoneOnceEachWayAtAnyFrameRate) {
  for (const int rate : {10, 60, 240}) {
    Restart();
    Slab("Zone", {}, {50, 0.1f, 50}, true);
    Slab("Pit", {0, -8, 0}, {50, 1, 50}, true);
    Rigidbody& ball = Ball("Ball", {0, -2, 0});
    Listen(ball);
    ball.onTriggerEnter.Add(*engine, [&](Collider& other) {
      if (other.Object().name == "Pit") ball.Object().Destroy();
    });
    ball.AddImpulse({0, 10, 0});
    ball.AddTorqueImpulse({1, 2, 2});
    Step(4 * rate, 1.0 / rate);
    // The ball is destroyed inside its own signal, and the test accepts an exit from the pit
    // either way.
    if (heard.back() == "-Pit") heard.pop_back();
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("+Zone", "-Zone", "+Zone", "-Zone", "+Pit")) << rate;
  }
}

TEST_F(PhysicsTest, PiecesFlyOnWithTheBodyThatTheyBreakFrom) {
  Rigidbody& whole = Ball("Whole", {});
  Rigidbody& piece = Ball("Piece", {}, whole.Object());
  piece.Object().SetActive(false);
  whole.velocity = {2, 8, 0};
  StepSeconds(0.3);
  piece.Object().SetActive(true);
  piece.velocity = {0, 0, 1};
  StepSeconds(1);
  // The position is relative to the parent: one second at one unit a second along z, with none of
  // the parent's own motion showing up as drift.
  EXPECT_LT(glm::distance(piece.Object().LocalPosition(), {0, 0, 1}), 0.15f);
}

TEST_F(PhysicsTest, AJointHoldsALimbUntilItsHolderGoes) {
  Rigidbody& holder = Ball("Holder", {});
  holder.isKinematic = true;
  Rigidbody& limb = Ball("Limb", {1, 0, 0});
  // The collider's centre lies off the pivot, so gravity tips the limb over until the joint stops
  // it at 30 degrees.
  limb.Get<SphereCollider>()->center = {0, 1, 0.5f};
  limb.joint = {holder, 30, 10};
  StepSeconds(2);
  EXPECT_LT(glm::distance(limb.Object().Position(), {1, 0, 0}), 0.05f);
  EXPECT_NEAR(glm::degrees(std::acos(limb.Object().Up().y)), 30, 5);
  holder.Object().Destroy();
  StepSeconds(1);
  EXPECT_LT(limb.Object().Position().y, -3);
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderOnTheirLayers) {
  Make<CapsuleCollider>("Self", {});
  Slab("Crate", {0, 0, 3}, Vec3(1)).Object().SetLocalScale(2);
  Make<CapsuleCollider>("Enemy", {0, 0, 600}).Object().layer = {1};
  const Ray ray{{}, {0, 0, 5}};

  // The ray starts inside Self and does not hit it. The crate, doubled in scale, spans z from 2 to
  // 4. Distances are in world units although the direction has a length of 5, so a limit of 1.9
  // falls just short.
  const auto hit = RayCast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().name, "Crate");
  EXPECT_NEAR(hit->point.z, 2, 0.01f);
  EXPECT_NEAR(hit->normal.z, -1, 0.01f);
  EXPECT_NEAR(RayCast(ray, kNoDistanceLimit, LayerMask::Only({1})).value().distance, 599.5f, 0.01f);
  EXPECT_FALSE(RayCast(ray, 1.9f));
  EXPECT_FALSE(RayCast({{0, 1.1f, 0}, kForward}));
}

}  // namespace
}  // namespace edgewise
