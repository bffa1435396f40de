/*
 * Loads small canvases from JSON and checks where rectangles lie, which control a touch reaches,
 * how controls react and what shows in the pixels. The fixture wraps the given children in a root
 * canvas; tests then find objects by name, send touches and compare corners, recorded clicks or
 * screenshots. World places count y upwards, touches and pictures count it downwards. Resizing
 * restarts the engine, so a scene has to be loaded after it.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_tweens.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Kind = platform::PointerEvent::Kind;

// Corner 0 is the bottom left and corner 2 the top right. The tolerance applies to the four edges
// together, taken as one distance.
MATCHER_P4(Spans, left, bottom, right, top, "") {
  const auto corners = arg->WorldCorners();
  const Vec4 edges(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  *result_listener << "spans " << edges.x << ", " << edges.y << ", " << edges.z << ", " << edges.w;
  return glm::distance(edges, Vec4(left, bottom, right, top)) < 0.01f;
}

/// On a screen of the reference size, where a canvas unit is a pixel.
class UiTest : public test::EngineTest, public Tracked {
 protected:
  UiTest() { Resize({720, 1280}); }

  void Resize(glm::ivec2 size) {
    deviceOptions.size = size;
    Restart();
  }

  // Takes the inside of a JSON list: objects separated by commas, without brackets. The counter
  // gives each call a file name of its own. Objects can be found as soon as it returns, without a
  // Step.
  void Load(const std::string& children) {
    const std::string name = "Test" + std::to_string(++scenes_);
    content.Write("scenes/" + name + ".json",
                  R"([{"name": "Root", "Canvas": {}, "children": [)" + children + "]}]");
    Scene::Current().Load(name);
  }

  void LoadGallery() {
    std::filesystem::create_directories(content.Path() / "scenes");
    std::filesystem::copy_file("tests/engine/fixtures/ui_gallery.json",
                               content.Path() / "scenes/Gallery.json",
                               std::filesystem::copy_options::overwrite_existing);
    Scene::Current().Load("Gallery");
    Step();
  }

  static SceneObject& Root() { return *Scene::Current().Roots().front(); }
  template <class T = UiRect>
  static Ref<T> The(std::string_view name) {
    // Finds inactive objects and deeper descendants too. The name has to exist, as the result is
    // used without a check.
    return Root().FindDescendant(name)->Get<T>();
  }

  static Vec2 WindowPoint(std::string_view name, Vec2 offset = {}) {
    const Vec2 point = Vec2(The(name)->WorldCenter()) + offset;
    // World y counts from the bottom, window y from the top: at a height of 1280, a point at 1000
    // is touched at 280. The offset is added before the flip, so a positive y moves up.
    return {point.x, Screen::Height() - point.y};
  }
  void Touch(Kind kind, Vec2 position, int finger = 0) {
    Send(platform::PointerEvent{kind, position, finger});
    Step();
  }

  void RecordClicks() {
    Control::OnAnyClick().Add(this, [this](Control& control) { clicks.push_back(control.Object().name); });
  }
  static std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const ReachableButton& button : ReachableButtons()) names.push_back(button.control->Object().name);
    return names;
  }

  std::vector<std::string> clicks;

 private:
  int scenes_ = 0;
};

TEST_F(UiTest, RectanglesLieWhereContentPutsThem) {
  // Edges are left, bottom, right, top; a rectangle without a size is 100 by 100. A corner anchor
  // also sets the pivot, so TopLeft at [10, -20] has its top at 1260. Margins count left, top,
  // right, bottom and act just along a stretched axis: StretchTop keeps its height of 80 under
  // 1275. The last case stretches from 360 to 720 across and 0 to 320 up, less 10 on each side.
  const std::pair<std::string, Vec4> cases[] = {
      {R"("size": [200, 100])", {260, 590, 460, 690}},
      {R"("position": [10, -20], "anchor": "TopLeft")", {10, 1160, 110, 1260}},
      {R"("anchor": "BottomRight", "pivot": 0.5)", {670, -50, 770, 50}},
      {R"("anchor": "Stretch", "margins": [1, 2, 3, 4])", {1, 4, 717, 1278}},
      {R"("anchor": "StretchTop", "size": [0, 80], "position": [0, -5], "margins": 20)",
       {20, 1195, 700, 1275}},
      {R"("anchorMin": [0.5, 0], "anchorMax": [1, 0.25], "pivot": 0, "margins": 10)", {370, 10, 710, 310}},
  };
  for (const auto& [keys, edges] : cases) {
    Load(R"({"name": "A", "UiRect": {)" + keys + "}}");
    EXPECT_THAT(The("A"), Spans(edges.x, edges.y, edges.z, edges.w)) << keys;
  }
}

TEST_F(UiTest, TheReferenceFitsEveryScreenAboveTheInset) {
  const std::string scene = R"({"name": "Stage", "UiRect": {"size": [720, 1280]}},
    {"name": "View", "template": "kit/popup", "children": [{"name": "Foot", "UiRect": {"anchor": "Bottom"}}]})";
  Resize({360, 1000});
  Load(scene);
  // The smaller ratio wins: 360 / 720 is 0.5 and 1000 / 1280 about 0.78, so the stage becomes 360
  // by 640, centred from 180 to 820.
  EXPECT_THAT(The("Stage"), Spans(0, 180, 360, 820));

  Resize({640, 1000});
  Load(scene);
  Screen::SetOrientation(platform::Orientation::Landscape);
  Step();
  EXPECT_THAT(The("Stage"), Spans(320, 0, 680, 640));

  // Leaves a height of 320 and so a scale of 0.25: the foot's 100 units become 25 pixels, standing
  // on the inset, while the backdrop still covers the whole window.
  Canvas::SetBottomInset(320);
  EXPECT_THAT(The("Foot"), Spans(487.5, 320, 512.5, 345));
  EXPECT_THAT(The("Backdrop"), Spans(0, 0, 1000, 640));
}

TEST_F(UiTest, PositionsAgreeAtOnceThroughResizingReparentingAndCopying) {
  Resize({360, 640});
  Load(R"({"name": "Box", "UiRect": {"size": 200}, "children": [
            {"name": "Pin", "UiRect": {"anchor": "TopRight", "size": 20}}]})");
  UiRect& pin = *The("Pin");
  // At half scale the box spans 130 to 230 across and 270 to 370 up. The pin hangs by its top
  // right corner, so (200, 300) is 30 and 70 pixels short of the box's corner: -60 and -140 units.
  pin.Object().SetPosition({200, 300, 0});
  EXPECT_EQ(pin.AnchoredPosition(), Vec2(-60, -140));
  The("Box")->SetSize({400, 200});
  EXPECT_THAT(&pin, Spans(240, 290, 250, 300));

  // A copy keeps its anchored position, now counted from the root's corner at (360, 640). A change
  // of parent, as below, keeps the place on the screen and works out a new anchored position.
  EXPECT_THAT(&Instantiate(pin, Root()), Spans(320, 560, 330, 570));
  pin.Object().SetParent(Root());
  EXPECT_THAT(&pin, Spans(240, 290, 250, 300));
  EXPECT_EQ(pin.AnchoredPosition(), Vec2(-220, -680));

  SceneObject& screen = Instantiate(LoadTemplate("kit/screen"), The("Box")->Object());
  EXPECT_THAT(screen.Get<UiRect>(), Spans(80, 270, 280, 370));

  AnchoredMoveTo(pin, Axis::X, 0, 1).SetEase(Ease::Linear);
  StepSeconds(0.5);
  KillTweens(pin.Object());
  StepSeconds(1);
  // Halfway from -220 to 0 is -110 units, 55 pixels left of 360; the killed tween leaves the pin
  // there.
  EXPECT_THAT(&pin, Spans(295, 290, 305, 300));
}

TEST_F(UiTest, LayoutsPlaceTheirActiveChildren) {
  // The inactive child takes no room, and C's own anchor gives way to the layout. Three boxes of
  // 100 with gaps of 10 take 320, so the centred row starts at 200 and C at 420. Align [0, 1]
  // means left and top. A grid without columns takes as many as fit: with gaps of 300 a third box
  // would need 900 of 720, so C opens the second row.
  const std::pair<std::string, Vec2> placesOfC[] = {
      {R"("RowLayout": {"spacing": 10})", {420, 590}},
      {R"("RowLayout": {"align": [0, 1], "padding": 5})", {205, 1175}},
      {R"("ColumnLayout": {"spacing": 10, "align": [1, 1]})", {620, 960}},
      {R"("GridLayout": {"columns": 2, "spacing": 20})", {250, 530}},
      {R"("GridLayout": {"spacing": 300, "align": 0})", {0, 0}},
  };
  for (const auto& [layout, at] : placesOfC) {
    Load(R"({"UiRect": {"anchor": "Stretch"}, )" + layout + R"(, "children": [
      {"name": "A", "UiRect": {}}, {"UiRect": {}, "active": false},
      {"name": "B", "UiRect": {}}, {"name": "C", "UiRect": {"anchor": "TopLeft"}}]})");
    EXPECT_THAT(The("C"), Spans(at.x, at.y, at.x + 100, at.y + 100)) << layout;
  }

  Load(
      R"({"UiRect": {}, "RowLayout": {}, "children": [{"name": "A", "UiRect": {}}, {"name": "B", "UiRect": {}}]})");
  The("A")->Object().SetAsLastSibling();
  Step();
  EXPECT_THAT(The("B"), Spans(260, 590, 360, 690));
  // Takes effect at once: B's place is read without a Step, and alone it is centred at 360.
  The("A")->Object().SetActive(false);
  EXPECT_THAT(The("B"), Spans(310, 590, 410, 690));
}

TEST_F(UiTest, ATapGoesToTheFrontmostTarget) {
  // The second string names the button that should click, or is empty when the tap is swallowed.
  // Disabled buttons, disabled groups and raycast targets catch the tap; inactive, zero-sized,
  // fully transparent and non-blocking ones let it through. In the last two cases a child lies
  // under the finger: one hands the tap up to its parent button, the other is cut off by the clip.
  const std::pair<std::string, std::string> cases[] = {
      {R"("Image": {})", "Back"},
      {R"("Image": {"raycastTarget": true})", ""},
      {R"("Button": {})", "Front"},
      {R"("Button": {"interactable": false})", ""},
      {R"("Button": {}, "active": false)", "Back"},
      {R"("Button": {}, "scale": 0)", "Back"},
      {R"("Button": {}, "UiGroup": {"interactable": false})", ""},
      {R"("Button": {}, "UiGroup": {"blocks": false})", "Back"},
      {R"("Button": {}, "UiGroup": {"alpha": 0})", "Back"},
      {R"("Button": {}, "Canvas": {"sortOrder": -1})", "Back"},
      {R"("Button": {}, "position": [200, 0, 0],
          "children": [{"Image": {"raycastTarget": true}, "position": [-200, 0, 0]}])",
       "Front"},
      {R"("UiClip": {}, "position": [200, 0, 0], "children": [{"Button": {}, "position": [-200, 0, 0]}])",
       "Back"},
  };
  RecordClicks();
  for (const auto& [front, clicked] : cases) {
    Load(R"({"name": "Back", "Button": {}}, {"name": "Front", )" + front + "}");
    clicks = {};
    Tap({360, 640});
    EXPECT_EQ(clicks, clicked.empty() ? std::vector<std::string>() : std::vector{clicked}) << front;
    EXPECT_TRUE(IsOverUi({360, 640}));
  }
  EXPECT_FALSE(IsOverUi({10, 10}));
}

TEST_F(UiTest, AButtonClicksOnlyForAWholeTapOfOneFinger) {
  Load(R"({"name": "A", "Button": {}})");
  RecordClicks();
  Button& button = *The<Button>("A");
  int releases = 0;
  button.onRelease.Add(this, [&] { ++releases; });
  const Vec2 on(360, 640), off(10, 10);
  // Each breaks off a press in its own way, so the release on the button that follows must not
  // click. Yet onRelease comes once for each press, hence four.
  const Action interruptions[] = {
      [&] { Touch(Kind::Release, off); },
      [&] { button.interactable = false; },
      [&] { button.Object().SetActive(false), button.Object().SetActive(true); },
      [&] { Send(platform::AppEvent::Paused), Send(platform::AppEvent::Resumed); },
  };
  for (const Action& interrupt : interruptions) {
    Touch(Kind::Press, on);
    interrupt();
    Touch(Kind::Release, on);
    button.interactable = true;
  }
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_EQ(releases, 4);

  // Both fingers are down before the first lifts, and the second one adds no click.
  for (const Kind kind : {Kind::Press, Kind::Release}) Touch(kind, on, 0), Touch(kind, on, 1);
  EXPECT_EQ(clicks.size(), 1u);

  button.firesOnPress = true;
  Touch(Kind::Press, on);
  EXPECT_EQ(clicks.size(), 2u);
  Touch(Kind::Release, on);
  EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UiTest, AButtonWithACoveredCentreIsReachedAtItsEdge) {
  // The image covers the middle 70 of the button's 100 units of height, leaving strips of 15 above
  // and below. Away is centred at x 1260, outside a screen 720 wide, so it is not listed.
  Load(R"({"name": "A", "Button": {}}, {"name": "Away", "Button": {}, "position": [900, 0, 0]},
          {"UiRect": {"size": [200, 70]}, "Image": {"raycastTarget": true}})");
  RecordClicks();
  ASSERT_THAT(Reachable(), ElementsAre("A"));
  EXPECT_EQ(ReachableButtons()[0].path, "Root/A");
  Tap(ReachableButtons()[0].windowPosition);
  EXPECT_THAT(clicks, ElementsAre("A"));
}

TEST_F(UiTest, ADialogBlocksWhatIsBehindAndTakesNoInputWhileHiding) {
  LoadGallery();
  RecordClicks();
  UiElement& dialog = *The<UiElement>("Dialog");
  EXPECT_FALSE(dialog.Object().IsActive());
  EXPECT_THAT(VisibleTexts(), Not(Contains("SETTINGS")));

  // With game time standing still, the dialog has to show and hide on real time.
  Time::SetScale(0);
  Tap(WindowPoint("Settings"));
  EXPECT_THAT(Reachable(), ElementsAre("Music", "Accept", "Close"));
  StepSeconds(0.5);
  EXPECT_THAT(VisibleTexts(), Contains("SETTINGS"));

  Tap(WindowPoint("Close"));
  EXPECT_THAT(Reachable(), IsEmpty());
  // The dialog is on its way out, so this tap reaches neither Accept nor a button behind it.
  Tap(WindowPoint("Accept"));
  EXPECT_THAT(clicks, ElementsAre("Settings", "Close"));
  StepSeconds(0.5);
  EXPECT_FALSE(dialog.Object().IsActive());
  EXPECT_THAT(Reachable(), Contains("Offer"));
}

TEST_F(UiTest, AnElementThatCoversTheScreenHidesTheWorldAndTheInterfaceUnderItOnceShown) {
  content.Write("targets/face.json", R"({"size": [32, 32]})");
  Load(R"({"name": "Eye", "position": [0, 0, -5], "Camera": {"clear": "Color"}},
          {"name": "Lens", "position": [50, 0, -5], "Camera": {"targetTexture": "targets/face"}},
          {"name": "Face", "UiRect": {"size": 100}, "Image": {"sprite": "targets/face"}},
          {"name": "Cover", "UiRect": {"anchor": "Stretch"}, "Image": {"color": "#204080"},
           "UiElement": {"coversScreen": true, "startHidden": true}})");
  Graphics& graphics = Graphics::Current();
  // The window's camera and the face's, which is drawn every fourth frame, over four frames.
  const auto camerasDrawn = [&] {
    int cameras = 0;
    for (int i = 0; i < 4; ++i) {
      Step();
      graphics.Screenshot();
      cameras += graphics.Stats().cameras;
    }
    return cameras;
  };
  camerasDrawn();
  EXPECT_EQ(camerasDrawn(), 5);
  UiElement& cover = *The<UiElement>("Cover");
  cover.Show();
  EXPECT_EQ(camerasDrawn(), 5) << "while it fades in";
  StepSeconds(0.5);
  camerasDrawn();  // the face, shown in the last frame drawn, follows once more
  EXPECT_EQ(camerasDrawn(), 0);
  EXPECT_NEAR(graphics.Screenshot().At(360, 640).b, 0x80 / 255.f, 0.02f);
  cover.Hide();
  // At least five, because the face is drawn right away and may have its regular turn within the
  // same four frames.
  EXPECT_GE(camerasDrawn(), 4 + 1) << "while it fades out, the face at once";
  EXPECT_EQ(camerasDrawn(), 5);
}

TEST_F(UiTest, AnElementObeysTheLastCall) {
  Load(R"({"name": "E", "UiElement": {"startHidden": true}})");
  UiElement& element = *The<UiElement>("E");
  std::string events;
  element.onShown.Add(this, [&] { events += "shown "; });
  element.onHidden.Add(this, [&] { events += "hidden "; });

  // Reports hidden although the element starts hidden and no frame has run yet.
  element.Hide(true);
  element.Show();
  StepSeconds(1);
  element.Hide();
  Step(3);
  // Overrides the hiding after three frames, so that one never reports hidden, and shown comes a
  // second time.
  element.Show();
  StepSeconds(1);
  EXPECT_TRUE(element.IsVisible());

  element.Hide();
  // Losing its tweens and its active parent must not leave the element half hidden: it still
  // reports hidden and clears its own active flag.
  KillTweens(element.Object());
  Root().SetActive(false);
  StepSeconds(1);
  EXPECT_FALSE(element.Object().IsActiveSelf());
  EXPECT_EQ(events, "hidden shown shown hidden ");
}

TEST_F(UiTest, TogglesSlidersAndFieldsTakeValues) {
  LoadGallery();
  std::vector<bool> changes;
  The<Toggle>("Toggle")->onValueChanged.Add(this, [&](bool isOn) { changes.push_back(isOn); });
  Tap(WindowPoint("Toggle"));
  The<Toggle>("Toggle")->SetOn(false);
  EXPECT_THAT(changes, ElementsAre(false));
  EXPECT_EQ(The<Image>("Toggle")->sprite->Name(), "ui/toggle_off");

  Touch(Kind::Press, WindowPoint("Slider", {90, 0}));
  EXPECT_NEAR(The<Slider>("Slider")->Value(), 3, 1e-3);
  EXPECT_NEAR(WindowPoint("Knob").x, 450, 0.1);
  // The finger has left the slider but still drives it, and the value stops at 4.
  Touch(Kind::Move, {719, 0});
  Touch(Kind::Release, {719, 0});
  EXPECT_EQ(The<Slider>("Slider")->Value(), 4);

  TextInput& field = *The<TextInput>("Field");
  // Counts characters, not bytes: "abé" fits although é takes two bytes in UTF-8, and the "!" is
  // refused. Backspace then removes the whole é. The tap at (1, 1) ends the editing, so "x" is not
  // taken.
  field.characterLimit = 3;
  Tap(WindowPoint("Field"));
  Send(platform::TextEvent{"abé!"});
  Send(platform::KeyEvent{"Backspace"});
  Step();
  Tap({1, 1});
  Send(platform::TextEvent{"x"});
  Step();
  EXPECT_EQ(field.GetText(), "ab");
  EXPECT_THAT(VisibleTexts(), Contains("ab"));
}

TEST_F(UiTest, ImagesFillClipAndFade) {
  // The red in the top right, bottom right, bottom left and top left quarter, over black.
  const std::pair<std::string, Vec4> cases[] = {
      {R"("Image": {"fill": "Horizontal", "fillAmount": 0.5})", {0, 0, 1, 1}},
      {R"("Image": {"fill": "Horizontal", "fillAmount": 0.5, "sprite": "ui/plate"})", {0, 0, 1, 1}},
      {R"("Image": {"fill": "Vertical", "fillAmount": 0.5, "fillReversed": true})", {1, 0, 0, 1}},
      {R"("Image": {"fill": "Radial", "fillAmount": 0.7})", {1, 1, 1, 0}},
      {R"("Image": {"fill": "Radial", "fillAmount": 0.2, "fillReversed": true})", {0, 0, 0, 1}},
      {R"("Image": {"fill": "Radial", "fillAmount": 0})", {0, 0, 0, 0}},
      {R"("UiClip": {}, "position": [50, 50, 0], "children": [{"Image": {}, "scale": 4}])", {1, 0, 0, 0}},
      {R"("UiGroup": {"alpha": 0.5}, "children": [{"Image": {}}])", Vec4(0.5f)},
  };
  for (const auto& [keys, expected] : cases) {
    Load(R"({"Image": {"color": "#000000"}}, {)" + keys + "}");
    const Pixels picture = Graphics::Current().Screenshot();
    const Vec4 red(picture.At(385, 615).r, picture.At(385, 665).r, picture.At(335, 665).r,
                   picture.At(335, 615).r);
    EXPECT_LT(glm::distance(red, expected), 0.05f) << keys;
  }
}

TEST_F(UiTest, ParticlesAreDrawnInTheirPlaceInTheOrderAndInCanvasUnits) {
  Resize({360, 640});
  Load(R"({"UiRect": {"anchor": "Stretch"}, "Image": {"color": "#000000"}},
          {"ParticleSystem": {"onCanvas": true, "texture": "ui/plate", "size": 200, "bursts": [{"count": 1}]}},
          {"Image": {"color": "#000000"}})");
  Step(3);
  // A unit is half a pixel here: the particle reaches from 130 to 230 and the black image in front
  // from 155 to 205. So 180 is covered, 218 shows the particle and 240 lies beyond it, which it
  // would not if the size were in pixels.
  const Pixels picture = Graphics::Current().Screenshot();
  EXPECT_LT(picture.At(180, 320).r, 0.1f);
  EXPECT_GT(picture.At(218, 320).r, 0.9f);
  EXPECT_LT(picture.At(240, 320).r, 0.1f);
}

TEST_F(UiTest, AHiddenScreensPicturesAndLettersArePackedAheadSoItsFirstFrameFindsThemReady) {
  for (const std::string name : {"shown", "badge", "ribbon"})
    content.Write("images/" + name + ".png", EncodePng(Pixels({24, 24}, kWhite)));
  Load(R"({"UiRect": {"size": 50}, "Image": {"sprite": "shown"}},
          {"name": "Screen", "active": false, "UiRect": {"anchor": "Stretch"}, "children": [
            {"UiRect": {"size": 50}, "Image": {"sprite": "badge"}},
            {"UiRect": {"size": 50}, "Image": {"sprite": "ribbon"}},
            {"UiRect": {"size": [400, 100]}, "Text": {"text": "NEW <color=#ff0000>WAVE</color>"}}]})");
  const auto drawn = [this] {
    Step();
    Engine::Current().Draw();
    return Graphics::Current().Stats().atlasPlacements;
  };
  // Eighteen, a few in each frame: the three pictures, the shown one among them, the letters N, E, W, A and V
  // (a space has no picture, and the colour tag is no text) and the ten digits.
  int frames = 0;
  // The last frame has to place the full number too, so kPlacedAheadPerFrame must divide 18.
  for (int placed = drawn(); placed > 0; placed = drawn(), ++frames)
    EXPECT_EQ(placed, UiPainter::kPlacedAheadPerFrame);
  EXPECT_EQ(frames, 18 / UiPainter::kPlacedAheadPerFrame);
  Root().FindDescendant("Screen")->SetActive(true);
  EXPECT_EQ(drawn(), 0) << "its first frame packs nothing";

  Scene::Current().Load(Scene::Current().Name());
  EXPECT_EQ(drawn(), 0) << "what the atlas holds is not packed again";
}

/// Leaves its pictures in the folder that EDGEWISE_SHOTS names, if any.
TEST_F(UiTest, TheKitIsDrawnInFewCallsOnEveryScreen) {
  // The widths must differ, because a saved picture's name holds the width but not the height.
  for (const glm::ivec2 size : {glm::ivec2(540, 960), {1080, 2340}, {768, 1024}}) {
    Resize(size);
    LoadGallery();
    for (const std::string name : {"kit", "dialog"}) {
      // In the second pass this lets the dialog, opened at the end of the first, finish appearing.
      StepSeconds(0.5);
      const Pixels picture = Graphics::Current().Screenshot();
      EXPECT_LE(Graphics::Current().Stats().drawCalls, 8);
      if (const char* folder = std::getenv("EDGEWISE_SHOTS"))
        SavePng(picture, std::filesystem::path(folder) / (name + "_" + std::to_string(size.x) + ".png"));
      The<UiElement>("Dialog")->Show();
    }
  }
}

}  // namespace
}  // namespace edgewise
