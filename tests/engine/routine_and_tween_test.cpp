/*
 * Steps a test engine frame by frame and checks when routines, delayed calls and tweens act.
 * Callbacks and routines call Mark, which appends the current frame number to marks, and a test
 * compares that list with the frames it expects. The numbers rest on 60 frames to the second, so
 * half a second is 30 frames.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

class TimingTest : public test::EngineTest {
 protected:
  void Mark() { marks.push_back(Time::Frame()); }

  Routine Inner() {
    co_await Frames(2);
    Mark();
  }

  Routine EveryKindOfWait() {
    Mark();
    co_await NextFrame();
    Mark();
    co_await EndOfFrame();
    Mark();
    co_await EndOfFrame();
    Mark();
    co_await Seconds(0.5);
    Mark();
    co_await Inner();
    co_await Until([] { return true; });
    Mark();
    co_await Until([] { return Time::Frame() == 40; });
    co_await StartRoutine(object, Inner());
    Mark();
  }

  Routine MarkAfter(TimedWait wait) {
    co_await wait;
    Mark();
  }

  Routine StopItself() {
    co_await NextFrame();
    // Stopping does not cut the running step short: the mark below is still made, at frame 1, and
    // the routine ends at its next wait.
    handle.Stop();
    Mark();
    co_await NextFrame();
    Mark();
  }

  static Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  Routine AwaitThrow() {
    co_await Throw();
    Mark();
  }

  SceneObject& object = Scene::Create();
  std::vector<std::int64_t> marks;
  RoutineHandle handle;
};

using testing::ElementsAre;

TEST_F(TimingTest, ARoutineRunsToItsFirstWaitAndResumesWhenEachIsOver) {
  StartRoutine(object, EveryKindOfWait());
  Step(60);
  // Half a second after frame 2 is frame 32. Inner, awaited directly, marks 34 and hands back in
  // the same frame, as does a condition that already holds, hence the second 34. Started as a
  // routine of its own at frame 40, Inner marks 42 and its awaiter resumes a frame later.
  EXPECT_THAT(marks, ElementsAre(0, 1, 1, 2, 32, 34, 34, 42, 43));
}

TEST_F(TimingTest, RoutinesEndWhenStoppedDeactivatedOrThrowing) {
  handle = StartRoutine(object, StopItself());
  StartRoutine(object, AwaitThrow());
  Component& sleeper = Scene::Create().Add<Component>();
  sleeper.StartRoutine(MarkAfter(NextFrame()));
  sleeper.Object().SetActive(false);
  sleeper.Object().SetActive(true);
  Step(5);
  EXPECT_THAT(marks, ElementsAre(1));
  EXPECT_THAT(TakeFault(), testing::HasSubstr("boom"));
}

TEST_F(TimingTest, OnlyRealTimePassesAtTimeScaleZero) {
  Time::SetScale(0);
  StartRoutine(object, MarkAfter(Seconds(0.5)));
  StartRoutine(object, MarkAfter(RealSeconds(1)));
  DelayedCall(object, 0.25f, [this] { Mark(); });
  DelayedCall(object, 1.5f, [this] { Mark(); }).RealTime();
  Step(120);
  Time::SetScale(0.5f);
  Step(120);
  // The real-time waits end at frames 60 and 90. From frame 120 game time runs at half speed, so
  // 0.25 s takes 30 frames and 0.5 s takes 60.
  EXPECT_THAT(marks, ElementsAre(60, 90, 150, 180));
}

TEST_F(TimingTest, EasesAreContinuousFromZeroToOne) {
  ForEachEnumerator<Ease>([](std::string_view name, Ease ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.03f) << name << " at " << i;
    }
  });
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.09f);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-4f);
}

TEST_F(TimingTest, LargeIntegersAreTweenedExactly) {
  // Doubles just below INT64_MAX lie 1024 apart, so interpolating in them would lose this range of
  // 100.
  constexpr std::int64_t kFrom = INT64_MAX - 100;
  std::int64_t value = 0;
  TweenValue(object, kFrom, INT64_MAX, 1, [&](std::int64_t now) { value = now; }).SetEase(Ease::Linear);
  Step(30);
  EXPECT_EQ(value, kFrom + 50);
  Step(30);
  EXPECT_EQ(value, INT64_MAX);
}

TEST_F(TimingTest, ATweenStartsFromWhereItsDelayEndsAndKeepsItsSpeedBackAndForth) {
  MoveTo(object, Axis::X, 6, 2)
      .SpeedBased()
      .SetEase(Ease::Linear)
      .SetDelay(1)
      .SetLoops(2, LoopType::BackAndForth)
      .OnComplete(object, [this] { Mark(); });
  // Moved before the delay ends, so the tween starts at 2: four units at 2 per second take 2 s
  // each way. At 3.5 s it is half a second into the way back, at 5, and it completes at 5 s, frame
  // 300.
  object.SetPosition({2, 0, 0});
  StepSeconds(3.5);
  EXPECT_NEAR(object.Position().x, 5, 1e-3f);
  StepSeconds(3);
  EXPECT_EQ(object.Position().x, 2);
  EXPECT_THAT(marks, ElementsAre(300));
}

TEST_F(TimingTest, ASequenceRepeatsItsMembersAndTakesThemWithIt) {
  const Tween sequence = Sequence(object)
                             .Append(ScaleTo(object, 2, 0.5f))
                             .Join(MoveTo(object, kUp, 0.25f))
                             .AppendInterval(0.25f)
                             .AppendCallback(object, [this] { Mark(); })
                             .Append(ScaleTo(object, 1, 0.25f))
                             .SetLoops(kLoopForever);
  Step(160);
  // A round lasts 1 s with its callback at 0.75 s. Frame 160 falls into the third round's
  // interval, where the scale is 2.
  EXPECT_THAT(marks, ElementsAre(45, 105));
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  sequence.Kill();
  EXPECT_FALSE(IsTweening(object));
}

TEST_F(TimingTest, CallbacksMayKillAndStartTweensAndEndWithTheirOwner) {
  SceneObject& listener = Scene::Create();
  ScaleTo(object, 2, 0.1f).OnComplete(listener, [this] { ADD_FAILURE(); });
  listener.Destroy();
  MoveTo(object, kUp, 0.5f).OnComplete(object, [this] {
    // Also ends the ScaleTo below, which would complete at frame 45. The new move runs from frame
    // 30 to 60.
    KillTweens(object);
    MoveTo(object, kRight, 0.5f).OnComplete(object, [this] { Mark(); });
  });
  ScaleTo(object, 5, 0.75f).OnComplete(object, [] { ADD_FAILURE(); });
  Step(90);
  EXPECT_THAT(marks, ElementsAre(60));
  EXPECT_EQ(object.Position(), kRight);
}

TEST_F(TimingTest, PathsPassTheirPointsAndPunchesAndShakesComeBack) {
  MoveAlong(object, {Vec3(0), {1, 1, 0}, {2, 0, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
  PunchScale(object, Vec3(1), 1);
  ShakeRotation(object, 1, {.strength = Vec3(90)});
  Step(6);
  EXPECT_NEAR(object.LocalScale().x, 2, 0.01f);
  EXPECT_LT(object.LocalRotation().w, 0.99f);
  Step(24);
  // Progress goes by length: the repeated last point adds none, so half the time leads to the
  // middle point.
  EXPECT_LT(glm::distance(object.Position(), {1, 1, 0}), 0.01f);
  Step(30);
  EXPECT_EQ(object.Position(), Vec3(2, 0, 0));
  EXPECT_EQ(object.LocalScale(), Vec3(1));
  EXPECT_FLOAT_EQ(object.LocalRotation().w, 1);
}

}  // namespace
}  // namespace edgewise
