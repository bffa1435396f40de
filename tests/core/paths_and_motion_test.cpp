/*
 * Moves objects along paths and splines and checks where they end up, which way they face and what
 * they report. The fixture loads a fresh scene with a triangle path and a configurable set of
 * other objects, then finds the components by type or name. Time passes only through the step
 * calls, so durations and distances can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "core/helpers/geometry_ext.h"
#include "core/motion/camera_controller.h"
#include "core/motion/turners.h"
#include "core/motion/watchers.h"
#include "core/paths/catmull_rom_spline.h"
#include "core/paths/movable_path_handler.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

MATCHER_P(IsAt, place, "") {
  *result_listener << "it is " << arg.x << ", " << arg.y << ", " << arg.z;
  // The tolerance leaves room for the last frame's step and for rounding.
  return glm::distance(arg, place) < 0.02f;
}

class Motion : public test::EngineTest {
 protected:
  /// Beside the objects there is a triangle of the points A, B and C, which is also a spline.
  void Load(const std::string& objects = R"({"name": "Mover", "MovablePathHandler": {"rotable": true}})") {
    // A lies at the origin, so the sides are 3 from A to B, 4 from B to C and 5 from C back to A.
    content.Write("scenes/Test.json",
                  R"([{"name": "Path", "MovablePathConfig": {}, "CatmullRomSpline": {}, "children": [
        {"name": "A", "Point": {}}, {"name": "B", "position": [0, 0, 3], "Point": {}},
        {"name": "C", "position": [4, 0, 3], "Point": {}}]},)" +
                      objects + "]");
    Scene::Current().Load("Test");
  }
  static MovablePathConfig& Config() { return *Scene::Find<MovablePathConfig>(); }
  static MovablePathHandler& Walker() { return *Scene::Find<MovablePathHandler>(); }
  static SceneObject& Mover() { return *Scene::FindObject("Mover"); }
};

TEST_F(Motion, APathsFlagsDecideItsOrder) {
  Load();
  // Without Loop a path stays on its last point, whatever Inverse says. Loop alone starts over,
  // and Loop with Inverse turns back at the ends without repeating them. Inversing starts from the
  // far end. A single point must keep repeating, although there is nowhere to turn.
  const struct {
    int points;
    bool loop, inverse, inversing;
    std::string order;
  } cases[] = {{3, false, false, false, "ABCCC"},  {3, false, true, false, "ABCCC"},
               {3, true, false, false, "ABCABCA"}, {3, true, true, false, "ABCBABC"},
               {3, true, false, true, "CBACBA"},   {3, false, false, true, "CBAA"},
               {1, true, true, false, "AAA"}};
  for (const auto& [points, loop, inverse, inversing, order] : cases) {
    MovablePath path({Config().GetPoints().begin(), Config().GetPoints().begin() + points});
    path.Loop = loop;
    path.Inverse = inverse;
    path.Inversing = inversing;
    std::string visited;
    while (visited.size() < order.size()) visited += path.NextPoint().Object().name;
    EXPECT_EQ(visited, order);
  }
  // A round path counts the closing side, 3 + 4 + 5, and an open one leaves it out.
  EXPECT_FLOAT_EQ(Config().GetLength(), 12);
  Config().round = false;
  EXPECT_FLOAT_EQ(Config().GetLength(), 7);
}

TEST_F(Motion, AWalkReportsItsPointsAndRestsOnTheLastWithOrWithoutABody) {
  for (const std::string body : {"", R"(, "Rigidbody": {"useGravity": false})"}) {
    // The mover starts far from the path, but the walk begins at A: 7 units at speed 3 take about
    // 2.3 seconds, well within the 4 allowed. Walking over from its own place would take longer
    // than that.
    Load(R"({"name": "Mover", "position": 9, "MovablePathHandler": {"speed": 3, "rotable": true})" + body +
         "}");
    std::string reports;
    Walker().MoveWithPath(
        Config().ToMovablePath(), [&] { reports += "."; },
        [&] { reports += Walker().target->Object().name; });
    // With time stopped nothing may be reported, not even from the call that starts the walk.
    Time::SetScale(0);
    Step(5);
    EXPECT_EQ(reports, "");
    Time::SetScale(1);
    StepSeconds(4);
    EXPECT_EQ(reports, "BC.");
    EXPECT_THAT(Mover().Position(), IsAt(Vec3(4, 0, 3))) << body;
    EXPECT_NEAR(Mover().Euler().y, 90, 3);
  }
}

// The heading is an angle in space, so the height that the mover looks above a point turns it.
TEST_F(Motion, AMoverHeadsForTheHeightItLooksAtAboveItsNextPoint) {
  // B lies 3 ahead of A. Looking 3 above or below it tilts the line by 45 degrees, and the sign is
  // lost because the heading takes its sign from x, which is 0 here.
  for (const auto& [offsetY, heading] : {std::pair{0.f, 0.f}, {3.f, 45.f}, {-3.f, 45.f}}) {
    Load();  // From A straight ahead to B.
    Walker().OffsetY = offsetY;
    Walker().MoveWithPath(Config().ToMovablePath());
    EXPECT_NEAR(Mover().Get<RotateController>()->desiredRot, heading, 0.01f) << offsetY;
  }
  RotateController& turner = *Mover().Get<RotateController>();
  // The offset is 6 long, the root of 9 + 18 + 9, with 3 of it forward; the angle whose cosine is
  // 3 / 6 is 60 degrees.
  turner.RotateTo(Mover().Position() + Vec3(3, std::sqrt(18.f), 3));
  EXPECT_NEAR(turner.desiredRot, 60, 0.01f);
  for (const auto& [direction, heading] :
       {std::pair{Vec3(-2, 0, 0), -90.f}, {Vec3(0, 0, -1), 180.f}, {Vec3(0, 5, 0), 90.f}, {Vec3(0), 0.f}})
    EXPECT_NEAR(Vector3Ext::HeadingOf(direction), heading, 0.01f);
}

TEST_F(Motion, ALoopingWalkEndsWhenACallbackStopsItAndAnEmptyPathIsRefused) {
  Load();
  EXPECT_THAT([] { Walker().MoveWithPath({}); },
              testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("empty path")));
  EXPECT_FALSE(Walker().Moving);

  int laps = 0;
  Walker().loop = true;
  // The callback runs inside the walk that it stops, so the walker must notice the stop and not
  // begin a third lap.
  Walker().MoveWithPath(Config().ToMovablePath(), [&] {
    if (++laps == 2) Walker().Stop();
  });
  StepSeconds(10);
  EXPECT_EQ(laps, 2);
}

TEST_F(Motion, AFollowerOfAnOpenSplineComesToRestOnItsLastPoint) {
  Load(R"({"name": "Mover", "CatmullRomSplineController": {"catmullRomSpline": "Path"}})");
  StepSeconds(3);
  EXPECT_THAT(Mover().Position(), IsAt(Vec3(4, 0, 3)));
}

TEST_F(Motion, ASpinnerKeepsItsRateAboutAnyAxis) {
  Load(R"({"name": "Mover", "Spinner": {"axis": [90, 0, 0]}})");
  StepSeconds(2);
  // Two seconds at 90 degrees each turn the object upside down. The check uses its up direction,
  // since Euler angles are ambiguous at the quarter turn passed on the way.
  EXPECT_THAT(Mover().Up(), IsAt(-kUp));
}

TEST_F(Motion, TheCameraFollowsWithinItsBoundsAndAListenerHearsOfIt) {
  Load(R"({"name": "Mover", "PositionChangeListener": {},
           "CameraController": {"target": "C", "lookAt": "C", "offsetControl": "Offset"},
           "children": [{"name": "Offset", "position": [0, 0, -5]}, {"name": "Eye", "Camera": {}}]})");
  int moves = 0;
  Mover().Get<PositionChangeListener>()->OnChanged.Add(Mover(), [&] { ++moves; });
  Step(10);
  // The target's position is held within the bounds before the offset is added: C at (4, 0, 3) is
  // held to the origin, and the offset then gives z = -5.
  EXPECT_THAT(Mover().Position(), IsAt(Vec3(0, 0, -5)));
  moves = 0;
  Step(10);
  EXPECT_EQ(moves, 0);

  CameraController& rig = *Mover().Get<CameraController>();
  rig.useBoundX = false;
  rig.maxBound.z = 1;
  rig.LerpOffset({0, 0, -2}, 0.5f, 0.1f);
  StepSeconds(1);
  // x is now free and follows C to 4, while z is held at 1 and the new offset of -2 brings it to
  // -1.
  EXPECT_THAT(Mover().Position(), IsAt(Vec3(4, 0, -1)));
  EXPECT_THAT(rig.camera->Object().Forward(), IsAt(kForward));
  EXPECT_GT(moves, 0);
}

TEST_F(Motion, AMoveTakesItsDistanceOverTheSpeedAndAlwaysReports) {
  Load();
  int arrivals = 0;
  Walker().MoveTo({0, 0, 12}, [&] { ++arrivals; });
  // The distance is 12, so an arrival between 1.9 and 2.1 seconds means a speed of 6 units a
  // second.
  StepSeconds(1.9);
  EXPECT_EQ(arrivals, 0);
  StepSeconds(0.2);
  EXPECT_THAT(Mover().Position(), IsAt(Vec3(0, 0, 12)));
  // A move of no distance must still report, or a caller waiting for it would wait for good.
  Walker().MoveTo(Mover().Position(), [&] { ++arrivals; });
  Step(2);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(Motion, OnlyABackAndForthPathSwapsAndThenStartsFromItsOtherEnd) {
  Load();
  std::set<std::string> orders;
  for (int walk = 0; walk < 40; ++walk) {
    MovablePath path(Config().GetPoints());
    path.SwapRandom = true;
    path.Inverse = walk % 2 == 0;
    // The swap comes before the first NextPoint, because it sets where the walk starts. Twenty
    // walks of each kind give both outcomes of the draw ample chance to appear.
    path.SwapIfEnable();
    std::string order = path.Inverse ? "open " : "closed ";
    for (int step = 0; step < 2; ++step) order += path.NextPoint().Object().name;
    orders.insert(order);
  }
  EXPECT_THAT(orders, testing::UnorderedElementsAre("closed AB", "open AB", "open BA"));
}

}  // namespace
}  // namespace edgewise
