/*
 * Draws small scenes and interface pictures through the real renderer and checks the colours of
 * single pixels, along with the textures, buffers, cameras and draw calls that it took. Most tests
 * load a scene from JSON, change something and look again through Seen, which takes a new
 * screenshot each time. Step moves the engine on by a frame without drawing, so the tests decide
 * which frames are drawn; that matters where render targets and pictures are refreshed in turns or
 * given back once idle. The last tests cover packing, text, skinned models, trails, camera
 * projection and damaged files.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl_textures.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::HasSubstr;

constexpr Color kBlue{0, 0, 1, 1};

// The distance runs over all four channels, alpha included, and allows about ten steps of 255 for
// rounding and blending.
MATCHER_P(Shows, color, "") {
  *result_listener << "it is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
  return glm::distance(arg.ToVec4(), color.ToVec4()) < 0.04f;
}

class Render : public test::EngineTest {
 protected:
  /// Beside the objects there is a main camera at z = -5 that shows two units of height on black.
  void Load(const std::string& objects) {
    // The objects are pasted in after the camera's trailing comma, so the text must hold at least
    // one JSON object, and several need commas between them.
    content.Write("scenes/Test.json", R"([{"name": "Eye", "tag": "MainCamera", "position": [0, 0, -5],
        "Camera": {"orthographic": true, "orthographicSize": 1, "clear": "Color"}},)" +
                                          objects + "]");
    Scene::Current().Load("Test");
  }

  template <class T>
  static T& Named(std::string_view path) {
    return *Scene::FindObject(path)->Get<T>();
  }

  // Screen points count y from the bottom and picture rows count from the top, hence the flip. The
  // main camera does the projecting, even when another camera draws the pixel.
  static Color Seen(Vec3 world = Vec3(0)) {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(world);
    return Graphics::Current().Screenshot().At(point.x, ScreenSize().y - point.y);
  }
};

TEST_F(Render, CamerasFollowTheirMasksAndOrder) {
  Load(R"({"name": "Near", "layer": "Enemy",
           "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#ff0000"}}},
          {"position": [0, 0, 2],
           "MeshRenderer": {"mesh": "Cube", "material": {"shader": "Unlit", "color": "#00ff00"}}},
          {"name": "Second", "active": false, "position": [0, 0, -20],
           "Camera": {"order": 1, "clear": "Depth", "cullingMask": ["Enemy"]}})");
  EXPECT_THAT(Seen(), Shows(kRed));
  // This mask holds the default layer, so the cube stays in view while the quad on the Enemy layer
  // drops out.
  Camera::Main()->cullingMask = LayerMask::Only({});
  EXPECT_THAT(Seen(), Shows(kGreen));
  Scene::FindObject("Second")->SetActive(true);
  EXPECT_THAT(Seen(), Shows(kRed));
  // The second camera clears the depth alone and keeps the first one's colours. From twenty units
  // away it draws the quad smaller, so at this point, which the quad covers for the main camera,
  // the cube still shows.
  EXPECT_THAT(Seen({0.4f, 0.4f, 0}), Shows(kGreen));
  // Drawn again and again from the driver's copy alone.
  EXPECT_TRUE(Named<MeshRenderer>("Near").mesh->Vertices().empty());
}

TEST_F(Render, AThingWhoseMiddleIsOutOfViewStillShowsItsEdge) {
  Load(R"({"position": [2, 0, 0], "scale": 4,
           "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#ff0000"}}})");
  // The quad reaches from x = 0 to x = 4. Culling by its centre would drop it although its left
  // part is on the screen.
  ASSERT_FALSE(Camera::Main()->FrustumPlanes().Contains({2, 0, 0}));
  EXPECT_THAT(Seen({0.3f, 0, 0}), Shows(kRed));
}

TEST_F(Render, TransparentThingsGoByOrderAndThenFromFarToNear) {
  Load(
      R"({"name": "Near", "LineRenderer": {"positions": [[-1, 0, 0], [1, 0, 0]], "material": {"color": "#ff000080"}}},
          {"name": "Far", "position": [0, 0, 1],
           "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "blend": "Alpha", "color": "#0000ff"}}})");
  // The line's alpha of 0x80 is about a half, so red over blue gives half of each. Drawn the other
  // way round, the opaque blue would hide the line.
  EXPECT_THAT(Seen(), Shows(Color{0.5f, 0, 0.5f, 1}));
  // The higher order draws Far last. It lies behind the line and still covers it, so a blended
  // surface must not leave its depth behind.
  Named<Renderer>("Far").sortingOrder = 1;
  EXPECT_THAT(Seen(), Shows(kBlue));
}

TEST_F(Render, BakedLightComesFromTheRenderersPlaceInItsLightmapOrElseFromAProbe) {
  Load(R"({"name": "Wall", "MeshRenderer": {"mesh": "Quad", "lightmapIndex": 0}},
          {"rotation": [0, 180, 0], "Light": {}, "SceneEnvironment": {"probePositions": [[9, 0, 0], [1, 0, 0]]}})");
  Pixels halves({8, 8}, kRed);
  // Fills columns 4 to 7 in all eight rows, which leaves the left half red and turns the right
  // half blue. With a scale of 0.5 the wall covers one half, and the offset in z picks which.
  for (int i = 0; i < 32; ++i) halves.Set(4 + i % 4, i / 4, kBlue);
  Environment& environment = Environment::Current();
  environment.lightmaps = {{Texture::FromPixels(halves)}};
  auto& wall = Named<Renderer>("Wall");
  wall.lightmapScaleOffset = {0.5f, 1, 0, 0};
  EXPECT_THAT(Seen(), Shows(kRed));
  wall.lightmapScaleOffset.z = 0.5f;
  EXPECT_THAT(Seen(), Shows(kBlue));

  LightProbe green{};
  green[9] = 1;
  // The scene has two probe positions, so a list of one is refused and a list of two is taken. The
  // green probe goes with the second position, one unit from the wall, and the dark one with the
  // position nine units away.
  EXPECT_FALSE(environment.SetLightProbes({green}));
  EXPECT_TRUE(environment.SetLightProbes({{}, green}));
  // An index of -1 means no lightmap, which leaves the probes to light the wall.
  wall.lightmapIndex = -1;
  EXPECT_THAT(Seen(), Shows(kGreen));
}

TEST_F(Render, ATargetIsSharedByNameAndReadsBackUprightAndSeeThrough) {
  content.Write("targets/face.json", R"({"size": [32, 32]})");
  Load(R"({"position": [50, 0, -5], "Camera": {"targetTexture": "targets/face", "orthographic": true,
           "orthographicSize": 0.5, "clear": "Color", "background": "#00000000"}},
          {"position": [50, 0.5, 0], "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#00ff00"}}},
          {"SpriteRenderer": {"sprite": "targets/face", "size": 1}})");
  // The target's camera sees y from -0.5 to 0.5 and the quad begins at y = 0, so just the upper
  // half is green. The lower half stays transparent and lets the window's black through.
  EXPECT_THAT(Seen({0, 0.25f, 0}), Shows(kGreen));
  EXPECT_THAT(Seen({0, -0.25f, 0}), Shows(kBlack));
  const Pixels face = DecodeImage(EncodePng(LoadAsset<Texture>("targets/face")->ReadPixels()), "face");
  // Row 4 is near the top of the picture. A target read back upside down would swap these two
  // checks.
  EXPECT_THAT(face.At(16, 4), Shows(kGreen));
  EXPECT_THAT(face.At(16, 28), Shows(kClear));
}

TEST_F(Render, ATargetFollowsWithinAFewFramesWhileFramesAreDrawnOneAfterAnotherAndElseAtOnce) {
  content.Write("targets/face.json", R"({"size": [32, 32]})");
  Load(R"({"position": [50, 0, -5], "Camera": {"targetTexture": "targets/face", "orthographic": true,
           "orthographicSize": 0.5, "clear": "Color"}},
          {"name": "Shown", "position": [50, 0, 0],
           "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#00ff00"}}},
          {"SpriteRenderer": {"sprite": "targets/face", "size": 1}})");
  auto& shown = Named<MeshRenderer>("Shown");
  int staleFrames = 0;
  for (const Color color : {kRed, kBlue, kGreen, kRed}) {
    shown.OwnMaterial().color = color;
    Step();
    // Drawn every fourth frame, and shown in the next.
    for (int frame = 0; frame < 5 && glm::distance(Seen().ToVec4(), color.ToVec4()) > 0.04f; ++frame) {
      ++staleFrames;
      Step();
    }
    EXPECT_THAT(Seen(), Shows(color));
    // These frames break the run of drawn ones, so the target may not wait for its turn: the white
    // has to show in the first picture after the gap.
    Step(3);  // undrawn
    shown.OwnMaterial().color = kWhite;
    Step();
    EXPECT_THAT(Seen(), Shows(kWhite));
  }
  // Without this the test would also pass if the target were simply drawn in every frame.
  EXPECT_GT(staleFrames, 0);
}

TEST_F(Render, CamerasThatShareATargetAllDrawWhenItIsDue) {
  content.Write("targets/face.json", R"({"size": [32, 32]})");
  Load(R"({"position": [50, 0, -5], "Camera": {"targetTexture": "targets/face", "orthographic": true,
           "orthographicSize": 0.5, "clear": "Color"}},
          {"position": [80, 0, -5], "Camera": {"targetTexture": "targets/face", "orthographic": true,
           "orthographicSize": 0.5, "clear": "Nothing", "order": 1}},
          {"position": [50, 0, 0], "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#00ff00"}}},
          {"name": "Over", "position": [80, 0, 0],
           "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#0000ff"}}},
          {"SpriteRenderer": {"sprite": "targets/face", "size": 1}})");
  // The second camera clears nothing and draws over the first. If the first drew alone, green
  // would show here instead of blue.
  EXPECT_THAT(Seen(), Shows(kBlue));
  // Gaps of both parities, so that one of them ends on the target's turn and the other does not.
  for (const auto& [gap, color] : {std::pair(3, kWhite), std::pair(4, kRed)}) {
    Step(gap);  // undrawn
    Named<MeshRenderer>("Over").OwnMaterial().color = color;
    Step();
    EXPECT_THAT(Seen(), Shows(color));
  }
}

TEST_F(Render, NoCameraDrawsWhatNobodySees) {
  content.Write("targets/face.json", R"({"size": [32, 32]})");
  Load(R"({"position": [50, 0, -5], "Camera": {"targetTexture": "targets/face", "orthographic": true,
           "orthographicSize": 0.5, "clear": "Color"}},
          {"position": [50, 0, 0], "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#00ff00"}}},
          {"name": "Face", "active": false, "SpriteRenderer": {"sprite": "targets/face", "size": 1}})");
  Graphics& graphics = Graphics::Current();
  bool isCovered = false;
  graphics.onDrawInterface.Add(graphics, [&](QuadBatch& batch) {
    if (!isCovered) return;
    // Tells the renderer that the interface hides the whole window. The rectangle has to follow,
    // since no camera fills the pixels behind it any more.
    graphics.CoverWindow();
    batch.Rectangle(nullptr, {{0, 0}, ScreenSize()}, kBlue);
  });
  // Cameras drawn over frames that follow each other, and the picture of the last.
  const auto drawFrames = [&](int count = 4) {
    int cameras = 0;
    Pixels picture;
    for (int i = 0; i < count; ++i) {
      Step();
      picture = graphics.Screenshot();
      cameras += graphics.Stats().cameras;
    }
    return std::pair(cameras, picture.At(0, 0));
  };
  graphics.Screenshot();  // draws the target once, since it has never been drawn
  EXPECT_EQ(drawFrames().first, 4) << "the window's camera alone";
  Scene::FindObject("Face")->SetActive(true);
  drawFrames(2);  // it is seen, then drawn at once, and then in turns
  EXPECT_EQ(drawFrames(8).first, 8 + 2) << "and the target that it shows, every fourth frame";
  isCovered = true;
  const auto [cameras, corner] = drawFrames();
  // The sum over all four frames is zero, so even the first covered frame draws no camera: the
  // interface has to be known before the cameras get their turn.
  EXPECT_EQ(cameras, 0);
  EXPECT_THAT(corner, Shows(kBlue));
}

TEST_F(Render, ATargetThatNothingShowsForAWhileGivesBackItsBuffersAndIsDrawnAtOnceWhenShownAgain) {
  content.Write("targets/face.json", R"({"size": [32, 32]})");
  Load(R"({"position": [50, 0, -5], "Camera": {"targetTexture": "targets/face", "orthographic": true,
           "orthographicSize": 0.5, "clear": "Color"}},
          {"name": "Seen", "position": [50, 0, 0],
           "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit", "color": "#00ff00"}}})");
  const Asset<Texture> face = LoadAsset<Texture>("targets/face");
  Graphics& graphics = Graphics::Current();
  bool isShown = true;
  graphics.onDrawInterface.Add(graphics, [&](QuadBatch& batch) {
    if (isShown) batch.Rectangle(face.get(), {{0, 0}, {100, 100}});
  });
  const auto drawFor = [this](double seconds) {
    // Every step is followed by a draw, so the frames count as drawn one after another: 1.9
    // seconds are 114 of them.
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) Step(), Engine::Current().Draw();
  };
  drawFor(1);
  ASSERT_TRUE(face->Gpu().multisampled);
  isShown = false;
  drawFor(1.9);
  EXPECT_TRUE(face->Gpu().multisampled) << "it went before it was idle";
  drawFor(0.2);
  // 2.1 seconds have passed since it was last shown, just over the two seconds of grace. The asset
  // is still held here, so the buffers go because nothing shows them and not because the texture
  // died.
  EXPECT_FALSE(face->Gpu().multisampled || face->Gpu().texture);
  // Shown again, it shows in that very frame what its camera sees now.
  Named<MeshRenderer>("Seen").OwnMaterial().color = kBlue;
  isShown = true;
  Step();
  Engine::Current().Draw();
  EXPECT_TRUE(face->Gpu().multisampled);
  EXPECT_THAT(graphics.Screenshot().At(50, ScreenSize().y - 50), Shows(kBlue));
}

TEST_F(Render, EdgesAreSmoothOnAScreenOfAnySize) {
  // The larger screen is not multisampled on a software rasteriser, and the renderer smooths its edges
  // itself.
  for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    // The size is read when the engine starts, so it has to be set before Restart.
    deviceOptions.size = size;
    Restart();
    Load(R"({"rotation": [0, 0, 10], "MeshRenderer": {"mesh": "Quad", "material": {"shader": "Unlit"}}})");
    const Pixels picture = Graphics::Current().Screenshot();
    // Along the left edge of the turned square, most rows have a pixel that is neither black nor white, where
    // without smoothing every pixel is one or the other.
    int rowsWithARamp = 0, rows = 0;
    // Looks at the middle fifth of the rows, where the edge of the square crosses the left half of
    // the picture. At ten degrees the edge moves one column in about 5.7 rows, so a smoothed edge
    // leaves a partly covered pixel in most of them. One such pixel is enough for a row.
    for (int y = size.y * 2 / 5; y < size.y * 3 / 5; ++y, ++rows) {
      for (int x = 0; x < size.x / 2; ++x) {
        const float grey = picture.At(x, y).g;
        if (grey > 0.15f && grey < 0.85f) {
          ++rowsWithARamp;
          break;
        }
      }
    }
    EXPECT_GT(rowsWithARamp, rows / 2) << "at " << size.x << "x" << size.y;
  }
}

TEST_F(Render, TheSkyTakesItsTintAndBlendAndLendsTheFogItsColour) {
  Load(R"({"position": [0, 0.6, 100], "MeshRenderer": {"mesh": "Quad"}, "SceneEnvironment": {"sky": {
           "sky": {"zenith": "#000000", "horizon": "#000000", "clouds": "#00000000", "fogEnd": 50},
           "secondSky": {"zenith": "#0000ff", "horizon": "#0000ff", "clouds": "#00000000", "fogEnd": 50}}}})");
  Camera::Main()->clear = CameraClear::Sky;
  // The first sky is black, so the tint cannot be a plain factor: black times red would stay
  // black.
  Environment::Current().sky->SetColor("_Tint", kRed);
  EXPECT_THAT(Seen(), Shows(kRed));
  Environment::Current().sky->SetFloat("_BlendCubemaps", 1);
  EXPECT_THAT(Seen(), Shows(kBlue));
  // The quad is 100 units along z and the fog ends at 50, so it shows pure fog, which has to
  // follow the blended sky.
  EXPECT_THAT(Seen({0, 0.6f, 100}), Shows(kBlue));
}

TEST_F(Render, PicturesColoursAndTextShareOneDrawCallUntilTheyAreClipped) {
  content.Write("images/red.png", EncodePng(Pixels({6, 6}, kRed)));
  const Asset<Texture> red = LoadAsset<Texture>("red");
  Graphics& graphics = Graphics::Current();
  graphics.onDrawInterface.Add(graphics, [&](QuadBatch& batch) {
    batch.Rectangle(red.get(), {{0, 0}, {20, 20}});
    batch.Rectangle(nullptr, {{10, 0}, {20, 20}}, kBlue, kWholeTexture, QuadShading::Additive);
    batch.Rectangle(red.get(), {{20, 0}, {30, 20}}, kWhite, kWholeTexture, QuadShading::Grey);
    // The box is a single point, and the letter is centred on it. Its stem covers x = 200, the
    // outline reaches x = 228, and x = 255 is outside both.
    TextLayout("<color=#00ff00>I</color>", {.size = 200}, {{200, 100}, {200, 100}})
        .Draw(batch, {.outlineColor = kRed});
    batch.PushClip({{40, 0}, {50, 20}});
    batch.Rectangle(nullptr, {{40, 0}, {60, 20}});
  });
  const Pixels picture = graphics.Screenshot();
  // One call for everything up to the clip and one for what is inside it. No scene is loaded, so
  // nothing else adds to the count.
  EXPECT_EQ(graphics.Stats().drawCalls, 2);
  // At x = 15 blue is added to red, at x = 25 red turns into its grey of 0.3, and at x = 55 the
  // clip cuts off a white rectangle that would reach to 60.
  const std::pair<glm::ivec2, Color> expected[] = {
      {{0, 10}, kRed},    {{15, 10}, {1, 0, 1, 1}}, {{25, 10}, {0.3f, 0.3f, 0.3f, 1}},
      {{45, 10}, kWhite}, {{55, 10}, kBlack},       {{200, 100}, kGreen},
      {{228, 100}, kRed}, {{255, 100}, kBlack}};
  for (const auto& [at, color] : expected)
    EXPECT_THAT(picture.At(at.x, picture.size.y - at.y), Shows(color)) << "at x = " << at.x;
}

TEST_F(Render, PicturesKeepTheirPlaceWhenTheScreenChangesTheirDetail) {
  // Upright, this screen shows the finest level of pictures; on its side it is too low for that.
  deviceOptions.size = {600, 1200};
  Restart();
  const auto halves = [](glm::ivec2 size) {
    Pixels pixels(size, kRed);
    for (int y = 0; y < size.y; ++y) {
      for (int x = size.x / 2; x < size.x; ++x) pixels.Set(x, y, kBlue);
    }
    return EncodePng(pixels);
  };
  content.Write("images/small.png", halves({64, 32}));
  content.Write("images/large.png", halves({256, 256}));
  const Asset<Texture> small = LoadAsset<Texture>("small"), large = LoadAsset<Texture>("large");
  // One picture shares an atlas and the other has a texture of its own, so both ways of changing
  // detail are tried.
  ASSERT_TRUE(gl::Atlas::Suits(*small));
  ASSERT_FALSE(gl::Atlas::Suits(*large));
  Graphics& graphics = Graphics::Current();
  graphics.onDrawInterface.Add(graphics, [&](QuadBatch& batch) {
    batch.Rectangle(small.get(), {{0, 0}, {64, 32}});
    batch.Rectangle(large.get(), {{100, 0}, {356, 256}});
  });
  for (const auto orientation :
       {platform::Orientation::Portrait, platform::Orientation::Landscape, platform::Orientation::Portrait}) {
    Screen::SetOrientation(orientation);
    Step();
    const Pixels picture = graphics.Screenshot();
    // The samples lie on both sides of each picture's middle, x = 32 and x = 228, and just past
    // the large one's end at 356. A picture that kept coordinates from the old detail would show
    // the wrong half or spill over.
    const std::pair<glm::ivec2, Color> expected[] = {
        {{8, 16}, kRed}, {{56, 16}, kBlue}, {{110, 128}, kRed}, {{346, 128}, kBlue}, {{380, 128}, kBlack}};
    for (const auto& [at, color] : expected)
      EXPECT_THAT(picture.At(at.x, picture.size.y - at.y), Shows(color)) << "at x = " << at.x;
  }
}

TEST_F(Render, PicturesGoBackInTheFirstFrameOfANewSceneThatDoesNotDrawThemOrOnceIdle) {
  for (const std::string name : {"old", "kept", "new"})
    content.Write("images/" + name + ".png", EncodePng(Pixels({300, 300}, kRed)));
  content.Write("scenes/Empty.json", "[]");
  const Asset<Texture> old = LoadAsset<Texture>("old"), kept = LoadAsset<Texture>("kept"),
                       fresh = LoadAsset<Texture>("new");
  ASSERT_FALSE(gl::Atlas::Suits(*old));
  bool isSceneBefore = true;
  Graphics& graphics = Graphics::Current();
  graphics.onDrawInterface.Add(graphics, [&](QuadBatch& batch) {
    batch.Rectangle(kept.get(), {{0, 0}, {100, 100}});
    batch.Rectangle((isSceneBefore ? old : fresh).get(), {{100, 0}, {200, 100}});
  });
  Scene::Current().Load("Empty");
  Step();
  graphics.Screenshot();
  ASSERT_TRUE(old->Gpu().texture);
  // The same scene loaded again counts as a new one. Old is not drawn in its first frame and goes
  // at once, while kept is drawn and stays.
  Scene::Current().Load("Empty");
  isSceneBefore = false;
  Step();
  graphics.Screenshot();
  EXPECT_FALSE(old->Gpu().texture) << "it waited to be idle";
  EXPECT_TRUE(kept->Gpu().texture);
  EXPECT_TRUE(fresh->Gpu().texture);
  // It comes back when it is drawn again.
  isSceneBefore = true;
  Step();
  EXPECT_THAT(graphics.Screenshot().At(150, ScreenSize().y - 50), Shows(kRed));
  // Within the same scene, one that has not been drawn for two seconds goes back too.
  for (int frame = 0; frame < 1.9 * kFramesPerSecond; ++frame) Step(), Engine::Current().Draw();
  EXPECT_TRUE(fresh->Gpu().texture);
  for (int frame = 0; frame < 0.2 * kFramesPerSecond; ++frame) Step(), Engine::Current().Draw();
  EXPECT_FALSE(fresh->Gpu().texture);
  EXPECT_TRUE(old->Gpu().texture);
}

TEST_F(Render, PicturesBeyondTheirBudgetMakeWayForNewOnesButNotForThoseThatAFrameDraws) {
  // On this screen a picture of 1250x1250 holds 2 MB: two fit in the budget, but not one beside another on
  // its way, which counts twice, nor three.
  for (const std::string name : {"old", "new", "third"})
    content.Write("images/" + name + ".png", EncodePng(Pixels({1250, 1250}, kRed)));
  const Asset<Texture> old = LoadAsset<Texture>("old"), fresh = LoadAsset<Texture>("new"),
                       third = LoadAsset<Texture>("third");
  // Plain pointers, which the assets above keep valid. The listener reads this list at each draw,
  // so assigning to it changes the next frame.
  std::vector<const Texture*> drawn{old.get()};
  Graphics& graphics = Graphics::Current();
  graphics.onDrawInterface.Add(graphics, [&](QuadBatch& batch) {
    for (std::size_t i = 0; i < drawn.size(); ++i)
      batch.Rectangle(drawn[i], {{100.f * i, 0}, {100.f * i + 100, 100}});
  });
  const auto drawFrames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) Step(), graphics.Screenshot();
  };
  drawFrames(1);
  drawn = {};
  drawFrames(1);
  EXPECT_TRUE(old->Gpu().texture) << "within the budget, it waits to be idle";
  drawn = {fresh.get()};
  // With old at 2 MB and fresh counted twice on its way, the sum is 6 MB. That is over the budget,
  // and old, which nobody draws, makes way.
  Step();
  Engine::Current().Draw();  // which goes without the new one, still on its way
  EXPECT_FALSE(old->Gpu().texture);
  drawFrames(1);
  EXPECT_TRUE(fresh->Gpu().texture);
  // Three pictures are 6 MB, again over the budget, but each is drawn in every frame. Giving one
  // back would only make it load again in the next.
  drawn = {old.get(), fresh.get(), third.get()};
  drawFrames(3);
  EXPECT_TRUE(old->Gpu().texture && fresh->Gpu().texture && third->Gpu().texture) << "all are drawn";
}

TEST(Skyline, PacksMixedSizesTightlyWithoutOverlap) {
  constexpr glm::ivec2 kPage{512, 512};
  gl::Skyline skyline(kPage);
  std::vector<std::pair<glm::ivec2, glm::ivec2>> placed;
  int area = 0;
  for (int i = 0; i < 400; ++i) {
    // Sides run from 16 to 95; for i = 1 the size is 53 by 69. Together the rectangles far exceed
    // the page, so some must fail to fit, and later smaller ones may still find a gap.
    const glm::ivec2 size{16 + i * 37 % 80, 16 + i * 53 % 80};
    const std::optional<glm::ivec2> corner = skyline.Fit(size);
    if (!corner) continue;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(*corner, glm::ivec2(0))) &&
                glm::all(glm::lessThanEqual(*corner + size, kPage)));
    for (const auto& [other, otherSize] : placed) {
      // Two rectangles are apart if on some axis one begins at or beyond the other's end. Touching
      // edges are allowed.
      const bool apart = glm::any(glm::greaterThanEqual(*corner, other + otherSize)) ||
                         glm::any(glm::greaterThanEqual(other, *corner + size));
      ASSERT_TRUE(apart) << "overlap at " << corner->x << ", " << corner->y;
    }
    placed.emplace_back(*corner, size);
    area += size.x * size.y;
  }
  EXPECT_GT(area, kPage.x * kPage.y * 85 / 100);

  gl::Skyline squares({256, 256});
  for (int i = 0; i < 16; ++i) EXPECT_TRUE(squares.Fit({64, 64}));
  // Sixteen squares of 64 fill the page of 256 exactly, so not even one pixel is left.
  EXPECT_FALSE(squares.Fit({1, 1}));
}

TEST_F(Render, TextWrapsAtBlanksAndShrinksBeforeItSplitsAWord) {
  const Rect box{{0, 0}, {150, 100}};
  const TextLayout wrapped("Tap to fight", {.align = TextAlign::Right, .wrap = true}, box);
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_FLOAT_EQ(wrapped.Extent().max.x, 150);
  // With wrapping alone, a word that is too wide is split to stay inside the box. With shrinking
  // allowed it stays whole on one line and gets just small enough to fill the width.
  EXPECT_LE(TextLayout("Congratulations", {.wrap = true}, box).Extent().Size().x, 150);
  const TextLayout shrunk("Congratulations", {.wrap = true, .shrinkToFit = true}, box);
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_NEAR(shrunk.Extent().Size().x, 150, 1);
  // Tags take no room, the accented letter measures like the plain one, and a UTF-8 sequence that
  // breaks off counts as a question mark.
  EXPECT_EQ(TextLayout("<color=#ff0000>é</color>\xe2", {}).Extent(), TextLayout("e?", {}).Extent());
}

TEST_F(Render, ACopyOfAModelBendsWithItsOwnJointsAndKeepsItsColourToItself) {
  Load(R"({"name": "First", "template": "models/fighters/hero_1.glb", "position": [9, 0, 0], "overrides": {
           "Body": {"SkinnedMeshRenderer": {"material": {"shader": "Unlit", "color": "#ff0000"}}}}})");
  auto& first = *Scene::FindObject("First")->FindDescendant("Body")->Get<Renderer>();
  EXPECT_TRUE(first.SharedMaterial().texture);
  SceneObject& copy = Instantiate(*Scene::FindObject("First"));
  Material& own = copy.FindDescendant("Body")->Get<Renderer>()->OwnMaterial();
  // The texture and vertex colours go too, since either could tint the green. The first model's
  // material must not notice any of it.
  own.SetColor("_Color", kGreen);
  own.SetTexture("_MainTex", nullptr);
  own.vertexColors = false;
  EXPECT_EQ(first.SharedMaterial().color, kRed);

  EXPECT_THAT(Seen(), Shows(kBlack));
  // Brings the copy's hips to the origin by moving its joints. A copy still bound to the first
  // model's joints would stay out of view at x = 9.
  copy.FindDescendant("Root")->Translate(-copy.FindDescendant("Hips")->Position());
  EXPECT_THAT(Seen({0, 0.1f, 0}), Shows(kGreen));
}

TEST_F(Render, ASkinnedSurfaceWithoutAPictureTakesTheShaderOfOneWithAPicture) {
  Load(R"({"name": "Pictured", "template": "models/fighters/hero_1.glb", "overrides": {
           "Body": {"SkinnedMeshRenderer": {"material": {"shader": "Unlit"}}}}})");
  SceneObject& pictured = *Scene::FindObject("Pictured");
  pictured.FindDescendant("Root")->Translate(-pictured.FindDescendant("Hips")->Position());
  EXPECT_THAT(Seen({0, 0.1f, 0}), testing::Not(Shows(kBlack)));
  // Counted after the pictured model has been drawn, so its program is already there. The plain
  // copy must then draw without adding one.
  const std::size_t programs = gl::Context::Current().Count(gl::Kind::Program);

  Material& plain = Instantiate(pictured).FindDescendant("Body")->Get<Renderer>()->OwnMaterial();
  plain.SetTexture("_MainTex", nullptr);
  plain.SetColor("_Color", kGreen);
  plain.vertexColors = false;
  // The copy stands in the same place, so the original has to be hidden for the green to be the
  // copy's.
  pictured.SetActive(false);
  EXPECT_THAT(Seen({0, 0.1f, 0}), Shows(kGreen));
  EXPECT_EQ(gl::Context::Current().Count(gl::Kind::Program), programs);
}

TEST_F(Render, ATrailFollowsItsObjectAndDiesAway) {
  Load(R"({"name": "Blade", "position": [-0.4, 0, 0], "TrailRenderer": {"startWidth": 0.3, "time": 0.2}})");
  Step(60);
  // The object jumps across the middle in one frame, and the trail has to span the gap. After 0.3
  // seconds it has outlived its time of 0.2.
  Scene::FindObject("Blade")->SetPosition({0.4f, 0, 0});
  Step();
  EXPECT_THAT(Seen(), Shows(kWhite));
  StepSeconds(0.3);
  EXPECT_THAT(Seen(), Shows(kBlack));
}

TEST_F(Render, APerspectiveCameraKeepsItsWidthOnEveryPortraitScreen) {
  for (const glm::ivec2 size : {glm::ivec2(360, 840), {360, 640}, {480, 640}}) {
    deviceOptions.size = size;
    Restart();
    auto& camera = Scene::Create().Add<Camera>();
    camera.fieldOfView = 90;
    camera.Object().SetEuler({0, 90, 0});
    // Turned by 90 degrees, the camera looks along x and its right is -z. The point is 16 ahead
    // and 9 to the right, the edge of a 9:16 picture at this field of view. It lands 180 pixels
    // from the middle on all three screens: for 360x640, 320 / 16 = 20 pixels a unit, times 9.
    const Vec3 rightEdge(16, 0, -9), screen = camera.WorldToScreenPoint(rightEdge);
    EXPECT_NEAR(screen.x, size.x / 2 + 180, 0.01);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), rightEdge), 0.001f);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(screen).direction, Normalized(rightEdge)), 0.001f);
    EXPECT_TRUE(camera.FrustumPlanes().Contains({16, 0, -8.9f}));
    // The 480 wide screen is broader than 9:16 and shows more at the sides, up to 12 units here.
    // The other two end at 9.
    EXPECT_EQ(camera.FrustumPlanes().Contains({16, 0, -9.1f}), size.x == 480);
    EXPECT_FALSE(camera.FrustumPlanes().Contains(-rightEdge));
  }
}

TEST_F(Render, AMissingOrTruncatedFileIsAnErrorThatNamesIt) {
  const std::tuple<const char*, const char*, Action> cases[] = {
      {"models/fighters/hero_1.glb", "models/bad.glb", [] { Model::Load("models/bad.glb"); }},
      {"images/icons/coin.png", "images/bad.png", [] { Texture::Load("bad"); }},
      {"fonts/Bold.otf", "fonts/bad.otf", [] { Font::Load("bad"); }}};
  for (const auto& [whole, bad, load] : cases) {
    const auto namesIt = testing::ThrowsMessage<ContentError>(HasSubstr(bad));
    // The bad file does not exist yet, so this checks the missing file. It has to come before the
    // first write below.
    EXPECT_THAT(load, namesIt);
    const std::string bytes = ReadContentBytes(whole);
    // From an empty file to one that lacks just its last six bytes, each cut must end in an error
    // with the full path and not in a half-loaded asset.
    for (const std::size_t length : {std::size_t(0), std::size_t(30), bytes.size() / 2, bytes.size() - 6}) {
      content.Write(bad, bytes.substr(0, length));
      EXPECT_THAT(load, namesIt) << length << " bytes";
    }
  }
}

}  // namespace
}  // namespace edgewise
