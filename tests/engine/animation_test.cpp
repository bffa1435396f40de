/*
 * Plays hand-made clips on a small figure and reads the results from the height of its hand, the
 * position of its root and the calls its listener receives. The fixture writes a controller, puts
 * a model in the asset cache and wires up the figure. Tests then start states directly or through
 * parameters and step time, 1/60 s a frame unless told otherwise. Tests that try several variants
 * call Restart and then Build, so each variant begins with a new figure.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/wiggle.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::HasSubstr;

// Receives the clip events. Only the methods named in its registration below are offered to clips,
// and no "Unheard" is among them, though Slash sends it.
class ClipListener : public Component {
 public:
  void Hit() {
    ++hits;
    if (onHit) onHit();
  }
  void Step() { ++steps; }

  int hits = 0, steps = 0;
  Action onHit;

  EDGEWISE_FIELDS(ClipListener, (Component))
};
EDGEWISE_COMPONENT(ClipListener, Hit, Step)

class VisitCounter : public StateBehaviour {
 public:
  // Leaves a positive count while the state runs and a negative one after it, so a single
  // parameter shows both how often the state was entered and whether it was left.
  void OnStateEnter(Animator& animator, const std::string&) override {
    animator.SetInt(parameter, ++visits_);
  }
  void OnStateExit(Animator& animator, const std::string&) override { animator.SetInt(parameter, -visits_); }

  std::string parameter;

 private:
  int visits_ = 0;

  EDGEWISE_FIELDS(VisitCounter, (StateBehaviour), parameter)
};
EDGEWISE_STATE_BEHAVIOUR(VisitCounter)

ClipChannel Slide(const char* node, float length, Vec3 from, Vec3 to) {
  // Two keys, at 0 and at the end of the clip, so the node moves in a straight line at an even
  // pace.
  return {node, ClipChannel::Property::Position, {0, length}, {Vec4(from, 0), Vec4(to, 0)}};
}

/// The height of the hand tells the clips apart: Idle 0, Run 4, Slash from 10 to 11, and 7 at rest.
class AnimationTest : public test::EngineTest {
 protected:
  AnimationTest() {
    // Only Move and Strike are written out as states; Idle, Run, Slash and Fall are reached by the
    // names of their clips.
    content.Write("animators/test.json", R"({
      "files": ["moves.glb"], "defaultState": "Idle",
      "parameters": {"Attack": "Trigger", "Speed": "Float", "Down": "Bool", "Visits": "Int"},
      "states": {
        "Move": {"blend": {"parameter": "Speed", "clips": {"Run": 4, "Idle": 0}}},
        "Strike": {"clip": "Slash", "behaviours": {"VisitCounter": {"parameter": "Visits"}}}},
      "transitions": [
        {"to": "Strike", "when": {"Attack": true}},
        {"to": "Fall", "when": {"Down": true, "Speed": {"Below": 1}}},
        {"from": "Strike", "to": "Run", "duration": 0}]})");
    Build();
  }

  void Build() {
    const auto model = std::make_shared<Model>();
    // Each clip gives its name, length in seconds, whether it loops, its events and its channels.
    // Fall has no channel for the hand, which lets tests see the rest height, and it moves a
    // "Tail" that the figure doesn't have.
    model->clips = {{"Idle", 2, true, {}, {Slide("Hand", 2, {}, {})}},
                    {"Run",
                     0.5f,
                     true,
                     {{0, "Step"}, {0.25f, "Step"}},
                     {Slide("Hand", 0.5f, {0, 4, 0}, {0, 4, 0}), Slide("Root", 0.5f, {}, {0, 0, 1})}},
                    {"Slash",
                     1,
                     false,
                     {{0, "Hit"}, {0.5f, "Hit"}, {0.51f, "Hit"}, {0.7f, "Unheard"}, {1, "Hit"}},
                     {Slide("Hand", 1, {0, 10, 0}, {0, 11, 0})}},
                    {"Fall", 1, false, {}, {Slide("Root", 1, {}, {0, -1, -2}), Slide("Tail", 1, {}, {})}}};
    // Has to be in the cache before the controller is loaded below, since the controller lists
    // this file and takes its clips from it.
    Engine::Local<detail::AssetCache<Model>>()["moves.glb"] = model;
    SceneObject& figure = Scene::Create("Figure");
    root = Scene::Create("Root", figure);
    hand = Scene::Create("Hand", root);
    // Set before the animator is added, so that 7 is the pose it finds as the rest.
    hand->SetLocalPosition({0, 7, 0});
    listener = figure.Add<ClipListener>();
    animator = figure.Add<Animator>();
    animator->SetController(LoadAsset<AnimatorController>("test"));
  }

  float Height() const { return hand->LocalPosition().y; }

  Ref<SceneObject> root, hand;
  Ref<ClipListener> listener;
  Ref<Animator> animator;
};

TEST_F(AnimationTest, EventsComeOncePerPassAtAnyFrameRate) {
  for (const int rate : {10, 60, 240}) {
    for (const float speed : {1.f, 13.f}) {
      Restart();
      Build();
      animator->speed = speed;
      animator->SetTrigger("Attack");
      // Covers 3.1 s. Slash takes 1 s of clip time and hits four times; what is left goes to Run,
      // with a step at 0 and one every 0.25 s. At speed 1 that is 2.1 * 4 = 8.4, so 8 + 1 = 9
      // steps. At speed 13 and 10 frames a second one frame spans 1.3 s, so the 0.3 s beyond the
      // end of Slash must carry over into Run.
      Step(rate * 31 / 10, 1.0 / rate);
      EXPECT_EQ(listener->hits, 4) << rate;
      EXPECT_EQ(listener->steps, static_cast<int>((3.1f * speed - 1) * 4) + 1) << rate << " at " << speed;
    }
  }
}

TEST_F(AnimationTest, EventsBeforeTheOffsetAndOfAFadingStateStaySilent) {
  // Starts half way through, so the hit at 0 is skipped while those at 0.5 and 0.51 count. The hit
  // at 1 would come during the fade to Idle and must not be heard.
  animator->CrossFade("Slash", 0.1f, 0.5f);
  Step(6);
  EXPECT_EQ(listener->hits, 2);
  animator->CrossFade("Idle", 1);
  StepSeconds(3);
  EXPECT_EQ(listener->hits, 2);
}

TEST_F(AnimationTest, AnEventMayDoAnythingToItsAnimator) {
  // The deeds look up the animator when they are called, so they work on the figure built last.
  const Action deeds[] = {[&] { animator->CrossFade("Idle", 0.1f); }, [&] { animator->SetEnabled(false); },
                          [&] { animator->SetController({}); }, [&] { animator->Object().Destroy(); },
                          [&] { animator->Object().SetActive(false); }};
  for (const Action& deed : deeds) {
    Restart();
    Build();
    // Counted outside the listener, because one of the deeds destroys the object that the listener
    // sits on.
    int hits = 0;
    listener->onHit = [&] { ++hits, deed(); };
    // The first frame runs from 0.4 to 0.6 and so holds the hits at 0.5 and 0.51. The deed done at
    // the first must keep the second from being sent.
    animator->Play("Slash", 0.4f);
    Step(10, 0.2);
    EXPECT_EQ(hits, 1);
  }
}

TEST_F(AnimationTest, CrossFadesSmoothlyWhenInterruptedAndRestartsTheCurrentState) {
  // The duration counts in lengths of the state faded to: 1 means the 0.5 s of Run, so after 0.25
  // s the hand is half way from 0 to 4.
  animator->CrossFade("Run", 1);
  StepSeconds(0.25);
  EXPECT_NEAR(Height(), 2, 0.01f);
  for (const char* state : {"Slash", "Idle", "Slash", "Slash"}) {
    animator->CrossFade(state, 0.5f);
    EXPECT_EQ(animator->NormalizedTime(), 0);
    for (int frame = 0; frame < 10; ++frame) {
      const float before = Height();
      Step();
      EXPECT_NEAR(Height(), before, 0.55f);
    }
  }
  // With the 10 frames of the last round this makes 31, one more than the 30 that the fade of 0.5
  // s takes. The height is then that of Slash alone, 31/60 s after its restart.
  Step(21);
  EXPECT_FALSE(animator->IsFading());
  EXPECT_NEAR(Height(), 10 + 31 / 60.f, 0.001f);

  animator->Play("Idle");
  animator->speed = 0;
  // Enters the fade at its half. At speed 0 it goes no further, so the height stays between 0 and
  // 4, at 2.
  animator->CrossFade("Run", 1, 0, 0.5f);
  Step();
  EXPECT_NEAR(Height(), 2, 0.001f);
}

TEST_F(AnimationTest, TransitionsUseUpTriggersAndTellBehaviours) {
  animator->SetTrigger(AnimatorHash("Attack"));
  // Setting the same controller again must not lose the trigger that was just set.
  animator->SetController(animator->Controller());
  StepSeconds(0.5);
  EXPECT_EQ(animator->CurrentState(), "Strike");
  EXPECT_EQ(animator->GetInt("Visits"), 1);
  // Strike is entered again from itself. The exit is told before the entry, otherwise -2 would
  // stand here instead of 2. The restart also explains why Strike still runs 0.9 s later, although
  // 1.4 s have passed since it first began.
  animator->SetTrigger("Attack");
  StepSeconds(0.9);
  EXPECT_EQ(animator->GetInt("Visits"), 2);
  StepSeconds(0.2);
  EXPECT_EQ(animator->GetInt("Visits"), -2);

  animator->SetBool("Down", true);
  // Down alone isn't enough: Fall also wants Speed below 1, so Run goes on until Speed drops to 0.
  animator->SetFloat("Speed", 2);
  Step();
  EXPECT_EQ(animator->CurrentState(), "Run");
  animator->SetFloat("Speed", 0);
  StepSeconds(2);
  EXPECT_EQ(animator->CurrentState(), "Fall");
  // The time of a clip that doesn't loop runs on past its end, and the condition that still holds
  // doesn't start Fall over.
  EXPECT_NEAR(animator->NormalizedTime(), 2, 0.001f);
  EXPECT_EQ(Height(), 7);
}

TEST_F(AnimationTest, ABlendGlidesToItsParameter) {
  animator->Play("Move");
  // Speed 1 lies a quarter of the way from Idle at 0 to Run at 4, giving height 1; 9 and -3 are
  // held to the ends. One frame after a change the height must still be on its way.
  for (const auto& [speed, height] : {std::pair(1.f, 1.f), {9, 4}, {-3, 0}}) {
    animator->SetFloat("Speed", speed);
    Step();
    EXPECT_GT(std::abs(Height() - height), 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(Height(), height, 0.001f);
  }
}

TEST_F(AnimationTest, RootMotionHandsTheTravelToTheObjectWithoutAJump) {
  SceneObject& figure = animator->Object();
  figure.SetEuler({0, 90, 0});
  animator->Play("Fall");
  for (int quarter = 1; quarter <= 4; ++quarter) {
    // Switches root motion off and on by quarters. The path of the root in the world has to stay
    // the same, whoever carries it.
    animator->applyRootMotion = quarter % 2 == 0;
    StepSeconds(0.25);
    EXPECT_LT(glm::distance(root->Position(), Vec3(-0.5f, -0.25f, 0) * float(quarter)), 0.001f);
  }
  // Only the second and fourth quarters moved the figure, by 0.5 each. The drop stays with the
  // root, so the figure keeps its height.
  EXPECT_LT(glm::distance(figure.Position(), {-1, 0, 0}), 0.001f);

  animator->Play("Run");
  // Run travels 1 in each pass of 0.5 s, so 2.2 s give 4.4 across several loops. The same time
  // without root motion is expected to add nothing.
  Step(11, 0.2);
  EXPECT_NEAR(root->Position().x, -1 + 4.4f, 0.001f);
  animator->applyRootMotion = false;
  Step(11, 0.2);
  EXPECT_NEAR(root->Position().x, -1 + 4.4f, 0.001f);
}

TEST_F(AnimationTest, FreezesWhileOffAndThenStartsAfresh) {
  animator->Play("Slash");
  StepSeconds(0.5);
  animator->SetEnabled(false);
  // A trigger set while the animator is off is dropped, so it comes back in Idle and not in
  // Strike. A Play made while it is off, as further down, is kept.
  animator->SetTrigger("Attack");
  StepSeconds(0.5);
  EXPECT_NEAR(Height(), 10.5f, 0.001f);
  animator->SetEnabled(true);
  Step();
  EXPECT_EQ(animator->CurrentState(), "Idle");

  animator->SetEnabled(false);
  animator->Play("Slash");
  animator->SetEnabled(true);
  animator->realTime = true;
  Time::SetScale(0);
  StepSeconds(0.5);
  EXPECT_NEAR(Height(), 10.5f, 0.001f);
}

TEST_F(AnimationTest, ACopyOfAPosedFigureMirrorsItAndKnowsItsRest) {
  animator->CrossFade("Slash", 0.5f);
  Step(10);
  // The hand is in the middle of a fade at this moment, yet the copy must still know 7 as its rest
  // height, which Fall shows at the end.
  Animator& copy = Instantiate(*animator);
  const Ref<SceneObject> copiedHand = copy.Object().FindDescendant("Hand");
  copy.Mirror(*animator);
  Step(5);
  EXPECT_EQ(copiedHand->LocalPosition().y, Height());
  copy.Play("Fall");
  Step();
  EXPECT_EQ(copiedHand->LocalPosition().y, 7);
}

TEST_F(AnimationTest, MistakesAreNamed) {
  // Unknown names at run time are reported as faults and play goes on, while loading a missing
  // clip or a bad controller throws.
  animator->Play("Dance");
  EXPECT_THAT(TakeFault(), HasSubstr("\"Dance\""));
  animator->SetTrigger("Jump");
  EXPECT_THAT(TakeFault(), HasSubstr("\"Jump\""));
  EXPECT_THROW(LoadAsset<AnimationClip>("moves.glb#Dance"), ContentError);

  for (const auto& [mistake, place] : {std::pair(R"("states": {"Win": "Dance"})", "states.Win"),
                                       {R"("transitions": [{"to": "Dance"}])", "transitions[0].to"},
                                       {R"("transitions": [{"to": "Run", "when": {"Go": true}}])", "when.Go"},
                                       {R"("behaviours": {"Nobody": {}})", "behaviours.Nobody"}}) {
    const auto file = Document::Parse(
        "bad.json", std::string(R"({"files": ["moves.glb"], "defaultState": "Idle",)") + mistake + "}");
    EXPECT_THAT([&] { AnimatorController::Read(file.Root()); },
                testing::ThrowsMessage<ContentError>(HasSubstr(place)));
  }
}

TEST_F(AnimationTest, AWiggleDriftsAroundWhereItsObjectIsPut) {
  Wiggle& wiggle = Scene::Create().Add<Wiggle>();
  wiggle.position = Vec3(0.1f);
  StepSeconds(1);
  wiggle.Object().SetPosition({5, 0, 0});
  StepSeconds(1);
  // An offset of up to 0.1 on each axis is at most 0.1 * sqrt(3), about 0.173, away from the
  // place. Switching the wiggle off gives back that place exactly.
  EXPECT_THAT(glm::distance(wiggle.Object().Position(), {5, 0, 0}),
              testing::AllOf(testing::Gt(0), testing::Lt(0.18f)));
  wiggle.SetEnabled(false);
  EXPECT_EQ(wiggle.Object().Position(), Vec3(5, 0, 0));
}

}  // namespace
}  // namespace edgewise
