/*
 * Checks the scene layer by the traces it leaves: Diarist components write their life-cycle steps
 * into a diary held by the engine, and a test steps some frames, takes the diary and compares the
 * order of its entries. Scenes and templates are written as JSON and loaded by name, which covers
 * parsing, references and error messages too. A destroyed object lives on until the frame ends, so
 * tests call Step before they expect it gone.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary : std::vector<std::string> {};

std::vector<std::string> TakeDiary() {
  // Empties the diary while returning it, so the next call yields just what was written since. The
  // explicit type lets the Diary bind as its base vector.
  return std::exchange<std::vector<std::string>>(Engine::Local<Diary>(), {});
}

/// Writes each of its life-cycle steps into the diary.
class Diarist : public Component {
 public:
  void Note(const std::string& what) { Engine::Local<Diary>().push_back(Object().name + ":" + what); }
  void Ring() { Note("ring"); }

  // Set by test code alone: it is not listed in EDGEWISE_FIELDS, so content has no key for it.
  Action onUpdate;
  Ref<SceneObject> friendObject;
  std::vector<Ref<Diarist>> peers;
  Event<> onBell;
  int count = 0;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnAppPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
  void OnAppQuit() override { Note("quit"); }
  void OnUpdate() override {
    Note("update");
    if (onUpdate) onUpdate();
  }

  EDGEWISE_FIELDS(Diarist, (Component), friendObject, peers, onBell, count)
};

// Ring and Note become operations that an event in content can name, as in "Diarist.Ring". Note
// takes a string, so content has to supply an argument for it.
EDGEWISE_COMPONENT(Diarist, Ring, Note)

/// Takes an object out of harm's way when it is destroyed itself.
class Rescuer final : public Component {
 public:
  Ref<SceneObject> rescued;

 private:
  // Runs while the parent is being destroyed, so the child leaves it in the middle of that. The
  // handle must be set and alive by then.
  void OnDestroy() override { rescued->SetParent({}); }

  EDGEWISE_FIELDS(Rescuer, (Component), rescued)
};

EDGEWISE_COMPONENT(Rescuer)

using SceneTest = test::EngineTest;

TEST_F(SceneTest, LifeCycleRunsInOrderAndASceneIsCreatedBeforeAnyOfItStarts) {
  content.Write("scenes/Test.json", R"([{"name": "a", "Diarist": {}}, {"name": "b", "Diarist": {}},
                                        {"name": "sleeper", "active": false, "Diarist": {}}])");
  Scene::Current().Load("Test");
  EXPECT_THAT(TakeDiary(), ElementsAre("a:create", "a:enable", "b:create", "b:enable"));
  // Long enough for one physics step, while the frame of 1 ms further down is too short for one.
  Step(1, 0.02);
  EXPECT_THAT(TakeDiary(), ElementsAre("a:start", "b:start", "a:physics", "b:physics", "a:update", "b:update",
                                       "a:late", "b:late"));

  Scene::FindObject("a")->Destroy();
  Scene::FindObject("b")->SetActive(false);
  Scene::FindObject("sleeper")->SetActive(true);
  Step(1, 0.001);
  // Although destroyed first, a still updates and goes at the end of the frame, whereas b is
  // disabled before the frame's updates. The sleeper, inactive since loading, gets its create step
  // on its first activation.
  EXPECT_THAT(TakeDiary(),
              ElementsAre("b:disable", "sleeper:create", "sleeper:enable", "sleeper:start", "a:update",
                          "sleeper:update", "a:late", "sleeper:late", "a:disable", "a:destroy"));

  // Three frames are stepped after each event, yet no update is noted: updates rest during a pause
  // and after quitting. The inactive b hears neither event.
  for (const auto event : {platform::AppEvent::Paused, platform::AppEvent::Quit}) {
    Send(event);
    Step(3);
  }
  EXPECT_THAT(TakeDiary(), ElementsAre("sleeper:pause", "sleeper:quit"));
}

TEST_F(SceneTest, PhysicsCatchesUpOnlySoFar) {
  Scene::Create("a").Add<Diarist>();
  Step(1, 60);
  // A frame of 0.02 s already earns a physics step, so 60 s would owe thousands; the frame stops
  // at ten.
  EXPECT_EQ(std::ranges::count(TakeDiary(), "a:physics"), 10);
}

// The loop has no end of its own: it stops because the routine goes with its owner, which keeps
// wakings at 1. The counter is held by reference and must outlive the routine.
Routine DestroyOwner(Component& owner, int& wakings) {
  while (true) {
    co_await NextFrame();
    ++wakings;
    owner.Object().Destroy();
  }
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromAnyOfItsCallbacks) {
  Signal<> signal;
  int calls = 0;
  const std::function<void(Diarist&, Action)> ways[] = {
      [](Diarist& self, Action destroy) { self.onUpdate = destroy; },
      [&](Diarist& self, Action) { self.StartRoutine(DestroyOwner(self, calls)); },
      [](Diarist& self, Action destroy) { MoveTo(self.Object(), kUp, 1).OnUpdate(self, destroy); },
      [&](Diarist& self, Action destroy) { signal.Add(self, destroy); }};
  for (const auto& way : ways) {
    calls = 0;
    const Ref<Diarist> self = Scene::Create().Add<Diarist>();
    // The action holds self and calls by reference, so the object has to be gone before this
    // iteration ends, as the checks below demand.
    way(*self, [&] {
      ++calls;
      self->Object().Destroy();
    });
    for (int frame = 0; frame < 3; ++frame) {
      signal();
      Step();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(self);
  }
}

TEST_F(SceneTest, AChildThatItsParentTakesAwayWhileItIsDestroyedLivesOn) {
  SceneObject& parent = Scene::Create("parent");
  const Ref<Diarist> child = Scene::Create("child", parent).Add<Diarist>();
  parent.Add<Rescuer>().rescued = child->Object();
  Step();
  parent.Destroy();
  Step();
  // Drops what was written up to the parent's end, so the entry found below comes from a later
  // frame.
  TakeDiary();
  Step();
  ASSERT_TRUE(child);
  EXPECT_THAT(TakeDiary(), testing::Contains("child:update"));
}

TEST_F(SceneTest, AStaleHandleReadsAsEmptyAndUsingItIsAFaultThatSparesTheFrame) {
  const Ref<SceneObject> stale = Scene::Create();
  stale->Destroy();
  Step();
  // Created before b, so its fault comes before b's turn; b's update then shows that the frame
  // went on.
  Scene::Create("a").Add<Diarist>().onUpdate = [&] { stale->SetActive(false); };
  Scene::Create("b").Add<Diarist>();
  EXPECT_FALSE(stale);
  Step();
  EXPECT_THAT(TakeFault(), HasSubstr("empty handle to SceneObject"));
  EXPECT_THAT(TakeDiary(), testing::Contains("b:update"));

  const Ref<SceneObject> fromLastRun = Scene::Create();
  Scene::FindObject("a")->SetActive(false);
  Restart();
  // A new object in the new run must not bring the old handle back to life.
  Scene::Create();
  EXPECT_FALSE(fromLastRun);
}

TEST_F(SceneTest, PlacesAreLeftHandedAndTurnAboutZThenXThenY) {
  SceneObject& parent = Scene::Create();
  SceneObject& child = Scene::Create("", parent);
  parent.SetLocalEuler({0, 90, 0});
  parent.SetLocalScale(2);
  child.SetLocalPosition({0, 0, 1});
  // The quarter turn about Y takes forward to right and the parent's scale doubles it, so (0, 0,
  // 1) lands at (2, 0, 0). Detaching keeps place and size in the world, and the local values
  // change to match.
  EXPECT_LT(glm::distance(child.Position(), {2, 0, 0}), 1e-5f);
  child.SetParent({});
  EXPECT_LT(glm::distance(child.LocalPosition(), {2, 0, 0}), 1e-5f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));

  // Z takes right to up, X takes up to forward and Y takes forward back to right; another order of
  // the three ends elsewhere.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({30, 200, 310})), {30, 200, 310}), 1e-2f);
  EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
}

TEST_F(SceneTest, TemplatesNestTakeOverridesAndCopiesReferToThemselves) {
  content.Write("templates/bell.json",
                R"({"Diarist": {"friendObject": "Clapper", "onBell": "Diarist.Ring", "count": 1},
                                           "children": [{"name": "Clapper"}]})");
  content.Write("templates/tower.json", R"({"Diarist": {"peers": ["Left", "Right", "@bell"]}, "children": [
      {"name": "Left", "template": "bell"},
      {"name": "Right", "template": "bell", // Comments are allowed.
       "Diarist": {"count": 2, "onBell": {"call": "Diarist.Note", "target": "..", "argument": "heard"}},
       "overrides": {"Clapper": {"position": [0, 5, 0]}}}]})");
  SceneObject& tower = Instantiate(LoadTemplate("tower"));
  const auto& peers = tower.Get<Diarist>()->peers;
  // The copy must refer to its own Clapper, not to the template's. By contrast "@bell" names the
  // template itself, and ".." in Right's event names the parent.
  EXPECT_EQ(peers[0]->friendObject, tower.Find("Left/Clapper"));
  EXPECT_EQ(peers[1]->friendObject->Position(), Vec3(0, 5, 0));
  // Two counts in one number: Left keeps the template's 1 and Right overrides it with 2, which
  // makes 12.
  EXPECT_EQ(peers[0]->count * 10 + peers[1]->count, 12);
  EXPECT_TRUE(peers[2]->Object().IsTemplate());

  TakeDiary();
  peers[0]->onBell();
  peers[1]->onBell();
  EXPECT_THAT(TakeDiary(), ElementsAre("Left:ring", "tower (copy):heard"));
}

TEST_F(SceneTest, AnUnloadedTemplateGivesBackTheMeshesThatNoOtherTemplateImported) {
  content.Write("templates/crate.json",
                R"({"template": "models/props/key.glb", "children": [{"name": "Lid"}]})");
  content.Write("templates/shelf.json", R"({"children": [{"template": "models/props/key.glb"}]})");
  const auto meshOf = [](std::string_view name) {
    // A weak pointer, so that the test does not itself keep the mesh alive.
    return std::weak_ptr(LoadTemplate(name).GetInChildren<MeshRenderer>(Inactive::Include)->mesh);
  };
  const std::weak_ptr<Mesh> first = meshOf("crate");
  const Ref<SceneObject> copy = Instantiate(LoadTemplate("crate"));
  UnloadTemplate("crate");
  Step();
  EXPECT_FALSE(IsTemplateLoaded("crate"));
  EXPECT_FALSE(first.expired()) << "a copy keeps what it shares with its template";
  copy->Destroy();
  Step();
  EXPECT_TRUE(first.expired());

  // Built anew when named again; while another loaded template imported the same model, both share it.
  const std::weak_ptr<Mesh> second = meshOf("crate");
  EXPECT_EQ(meshOf("shelf").lock(), second.lock());
  // The shelf still holds the mesh, so the crate that is built again takes the same one.
  UnloadTemplate("crate");
  Step();
  EXPECT_EQ(meshOf("crate").lock(), second.lock());
}

TEST_F(SceneTest, AnAsynchronousLoadReplacesAllButWhatIsKept) {
  content.Write("scenes/Next.json", R"([{"name": "new", "Diarist": {}}])");
  SceneObject& kept = Scene::Create("kept");
  kept.KeepAcrossScenes();
  // Created under kept, it stays kept after being detached: it is one of the three objects counted
  // below, beside kept and new.
  Scene::Create("detached", kept).SetParent({});
  const Ref<SceneObject> lost = Scene::Create("lost");
  Scene::Current().onSceneLoaded.Add(kept, [] { Scene::Find<Diarist>()->Note("loaded"); });

  const Ref<SceneLoad> load = Scene::Current().LoadAsync("Next");
  Step();
  // After one frame the load is under way and the old scene still stands. The next frame swaps the
  // scenes and empties the load's handle.
  EXPECT_TRUE(lost && load->progress > 0 && load->progress < 1);
  Step(1, 0.001);
  EXPECT_FALSE(lost || load);
  EXPECT_EQ(Scene::Current().ObjectCount(), 3);
  EXPECT_THAT(TakeDiary(),
              ElementsAre("new:create", "new:enable", "new:loaded", "new:start", "new:update", "new:late"));

  Scene::Current().LoadAsync("Nowhere");
  Step();
  EXPECT_THAT(TakeFault(), HasSubstr("scenes/Nowhere.json: no such file"));
  EXPECT_TRUE(engine->HasQuit());
}

TEST_F(SceneTest, BadContentIsAnsweredWithFilePathAndReason) {
  // A message gives the file, the path of keys with list indices, and the reason. As count is an
  // int, 1.5 is refused as no whole number and 3000000000 for its range. Two children named "a"
  // make a reference ambiguous, and since the text is saved as bad.json, naming the template "bad"
  // makes it contain itself.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": })", "parse error at line 1"},
      {R"({"position": [1, 2]})", "position: expected a list of 3 numbers, found a list of 2"},
      {R"({"scale": [1, 2, 3, 4]})", "scale: expected a list of 3 numbers, found a list of 4"},
      {R"({"children": [{}, {"Diarist": {"count": 1.5}}]})",
       "children[1].Diarist.count: expected a whole number, found 1.5"},
      {R"({"Diarist": {"count": 3000000000}})", "Diarist.count: expected a whole number from"},
      {R"({"Diarist": {"cuont": 1}})", "Diarist.cuont: unknown key; expected one of enabled, friendObject"},
      {R"({"Dairist": {}})", "Dairist: unknown key; expected a kind of component"},
      {R"({"Diarist": {"friendObject": "Nobody"}})", "Diarist.friendObject: no object \"Nobody\""},
      {R"({"Diarist": {"peers": ["a"]}, "children": [{"name": "a"}]})",
       "Diarist.peers[0]: expected an object with a Diarist"},
      {R"({"Diarist": {"friendObject": "a"}, "children": [{"name": "a"}, {"name": "a"}]})",
       "Diarist.friendObject: \"a\" could mean"},
      {R"({"Diarist": {"onBell": "Diarist.Sing"}})", "Diarist.onBell: Diarist has no operation \"Sing\""},
      {R"({"Diarist": {"onBell": "Diarist.Note"}})", "Diarist.onBell: expected an argument"},
      {R"({"layer": "Cake"})", "layer: settings/Layers.json has no layer \"Cake\""},
      {R"({"template": "missing"})", "template: no template templates/missing.json"},
      {R"({"template": "bad"})", "template: the template contains itself"},
      {R"({"overrides": {"Ghost": {}}})", "overrides.Ghost: no object \"Ghost\" to override"}};
  for (const auto& [json, reason] : cases) {
    content.Write("templates/bad.json", json);
    Restart();
    EXPECT_THAT([] { LoadTemplate("bad"); }, testing::ThrowsMessage<ContentError>(
                                                 HasSubstr(std::string("templates/bad.json: ") + reason)));
  }
}

TEST_F(SceneTest, ASignalMayBeChangedWhileItIsRaised) {
  SceneObject& owner = Scene::Create();
  Signal<int> signal;
  std::string heard;
  signal.Add(owner, [&](int) {
    heard += "a";
    // Replaces the whole list while it is being run: b is still heard in this round, and c not
    // before the next. Appending the signal to itself then doubles c, so the second round adds
    // "cc".
    signal.Assign(Owner(owner), [&](int) { heard += "c"; });
  });
  signal.Add(owner, [&](int) { heard += "b"; });
  signal(0);
  signal.Append(signal);
  signal(0);
  EXPECT_EQ(heard, "abcc");
}

}  // namespace
}  // namespace edgewise
