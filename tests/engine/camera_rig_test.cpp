/*
 * Moves virtual cameras, targets and tracks about and checks where the brain puts the one real
 * camera. Virtual cameras become live when they are created or activated, and the brain cuts or
 * blends the view to the newest. Each test steps the scene and then measures the distance of the
 * view from a position worked out by hand.
 */
#include "engine/camera/camera_brain.h"
#include "engine/camera/target_group.h"
#include "engine/camera/track.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

class CameraRigTest : public test::EngineTest {
 protected:
  static SceneObject& At(Vec3 position) {
    SceneObject& object = Scene::Create();
    object.SetPosition(position);
    return object;
  }
  static VirtualCamera& CameraAt(Vec3 position) { return At(position).Add<VirtualCamera>(); }
  float DistanceTo(Vec3 point) const { return glm::distance(view.Position(), point); }

  SceneObject& view = Scene::Create().Add<Camera>().Object();
  // Built on the object that view refers to, so it has to be declared after it.
  CameraBrain& brain = view.Add<CameraBrain>();
};

TEST_F(CameraRigTest, CutsToTheFirstCameraBlendsToTheNextAndFallsBack) {
  CameraAt({2, 0, 0}).fieldOfView = 40;
  Step();
  EXPECT_EQ(DistanceTo({2, 0, 0}), 0);
  EXPECT_FALSE(brain.IsBlending());

  VirtualCamera& second = CameraAt({10, 0, 0});
  // The blend time is that of the camera blended to. After 1 of 2 s the view is half way: x = 6
  // between 2 and 10, and a field of view of 50 between 40 and the default 60.
  second.blendTime = 2;
  EXPECT_TRUE(brain.IsBlending());
  StepSeconds(1);
  EXPECT_LT(DistanceTo({6, 0, 0}), 0.01f);
  EXPECT_NEAR(view.Get<Camera>()->fieldOfView, 50, 0.01f);
  StepSeconds(1);
  EXPECT_FALSE(brain.IsBlending());

  second.Object().Destroy();
  // One frame more than half a second, as the first one goes by before the way back begins; the 30
  // frames after it finish the blend.
  Step(31);
  EXPECT_LT(DistanceTo({6, 0, 0}), 0.01f);
  Step(30);
  EXPECT_EQ(DistanceTo({2, 0, 0}), 0);
}

TEST_F(CameraRigTest, AnInterruptedBlendMakesNoJumpAndKeepsItsSubject) {
  SceneObject& subject = At({});
  VirtualCamera& first = CameraAt({-5, 2, -3});
  first.lookAt = subject;
  Step();
  CameraAt({5, 2, -3}).lookAt = subject;
  Step(20);
  // Switching the camera off and on makes it the newest again, now at another place and while the
  // blend away from it is still running.
  first.Object().SetActive(false);
  first.Object().SetPosition({-9, 2, -3});
  first.Object().SetActive(true);
  for (int frame = 0; frame < 60; ++frame) {
    const Vec3 before = view.Position();
    Step();
    EXPECT_LT(DistanceTo(before), 0.45f);
    // The subject is at the origin, so the direction to it is simply the negated position of the
    // view.
    EXPECT_GT(glm::dot(view.Forward(), Normalized(-view.Position())), 0.9999f);
  }
  EXPECT_FALSE(brain.IsBlending());
}

TEST_F(CameraRigTest, FollowsWithALagThatOnlyARealActivationDrops) {
  SceneObject& target = At({4, 0, 0});
  VirtualCamera& camera = CameraAt({});
  camera.follow = target;
  camera.followDamping = Vec3(1);
  Step();
  EXPECT_EQ(DistanceTo({4, 0, -10}), 0);

  target.SetPosition({14, 0, 0});
  StepSeconds(0.25);
  // Off and on within one frame keeps the lag. After half a second with a damping of 1, a tenth of
  // the 10 units is left, hence 13 and not 14. Staying off for a whole frame, as below, drops the
  // lag.
  camera.Object().SetActive(false);
  camera.Object().SetActive(true);
  EXPECT_FALSE(brain.IsBlending());
  StepSeconds(0.25);
  EXPECT_LT(DistanceTo({13, 0, -10}), 0.01f);

  camera.Object().SetActive(false);
  Step();
  camera.Object().SetActive(true);
  Step();
  EXPECT_LT(DistanceTo({14, 0, -10}), 0.001f);
  target.Destroy();
  Step(5);
  EXPECT_LT(DistanceTo({14, 0, -10}), 0.001f);
}

TEST_F(CameraRigTest, NoiseShakesTheViewAndLeavesNoTrace) {
  CameraNoise& noise = CameraAt({}).Object().Add<CameraNoise>();
  noise.amplitudeGain = 3;
  Step(3);
  EXPECT_GT(glm::distance(view.Forward(), kForward), 0.002f);
  noise.amplitudeGain = 0;
  Step();
  EXPECT_EQ(view.Forward(), kForward);
}

TEST_F(CameraRigTest, OrbitsAGroupFarEnoughToHoldIt) {
  TargetGroup& group = At({}).Add<TargetGroup>();
  group.AddMember(At({-2, 0, 0}), 1, 2);
  group.AddMember(At({6, 0, 0}), 1, 2);
  // A member without an object has to be ignored; its radius of 50 would otherwise push the camera
  // far out.
  group.AddMember({}, 1, 50);
  VirtualCamera& camera = CameraAt({});
  camera.follow = group.Object();
  camera.Object().Add<OrbitalBody>().headingBias = 90;
  Step();
  // The members reach from -4 to 8, a sphere of radius 6 around x = 2. With a field of view of 60
  // degrees it fits at 6 / sin(30°) = 12, and the heading of 90 places the camera on the -x side.
  EXPECT_LT(DistanceTo({2 - 12, 0, 0}), 0.001f);
}

TEST_F(CameraRigTest, ACartRidesItsTrackEvenlyAndStopsAtTheEnds) {
  TrackCart& cart = At({}).Add<TrackCart>();
  cart.track = At({0, 2, 0}).Add<Track>();
  cart.track->SetPoints({{-1, 0, 0}, {1, 0, 0}});
  cart.speed = 0.5f;
  StepSeconds(0.2);
  // 0.5 * 0.2 s is a tenth of the track, which is 2 long, so the cart is at -1 + 0.2. The height
  // of 2 comes from the object of the track.
  EXPECT_LT(glm::distance(cart.Object().Position(), {-0.8f, 2, 0}), 0.002f);
  StepSeconds(3);
  EXPECT_EQ(cart.position, 1);
  cart.speed = -15;
  StepSeconds(1);
  EXPECT_EQ(cart.position, 0);
}

}  // namespace
}  // namespace edgewise
