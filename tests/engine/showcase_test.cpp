/*
 * Plays one scene through from tap to picture: pressing a button has to move a physics object,
 * blend the camera and change a pixel. The fixture's path is relative, so the working directory
 * must be the one that holds tests.
 */
#include "engine/camera/camera_brain.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using ShowcaseTest = test::EngineTest;

TEST_F(ShowcaseTest, OneTapReachesPhysicsAndTheCameraRigAndChangesThePicture) {
  std::filesystem::create_directories(content.Path() / "scenes");
  std::filesystem::copy_file("tests/engine/fixtures/showcase.json", content.Path() / "scenes/Showcase.json");
  Scene::Current().Load("Showcase");
  Step(10);
  const Pixels before = Graphics::Current().Screenshot();

  Tap(ReachableButtons().back().windowPosition);
  StepSeconds(0.5);
  // Half a second falls inside the blend; two more let it finish.
  EXPECT_TRUE(Scene::Find<CameraBrain>()->IsBlending());
  StepSeconds(2);
  EXPECT_NEAR(Scene::FindObject("Melon")->Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(Scene::FindObject("Camera")->Position().x, 4, 0.05f);
  EXPECT_NE(Graphics::Current().Screenshot().At(270, 300), before.At(270, 300));
}

}  // namespace
}  // namespace edgewise
