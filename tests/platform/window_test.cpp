/*
 * Draws in a headless window and paces frames on a simulated clock, so no test waits in real time.
 * The window test compares one pixel before and after a turn to landscape, over two launches on
 * one data folder.
 */
#include <array>
#include <cmath>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "platform/frame_pacer.h"
#include "platform/headless.h"
#include "support/temp_folder.h"

namespace edgewise::platform {
namespace {

using Pixel = std::array<GLubyte, 4>;

// The far corner is there only if the drawable is as large as Size() says: at 90 by 40 it is pixel
// (89, 39), which a drawable still 40 wide lacks.
Pixel ClearAndReadFarCorner(Window& window) {
  window.BeginDrawing();
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Pixel pixel{};
  glReadPixels(window.Size().x - 1, window.Size().y - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return pixel;
}

TEST(HeadlessWindow, DrawableFollowsTheOrientationAndKeepsItsContext) {
  const test::TempFolder folder;
  for (int launch = 0; launch < 2; ++launch) {
    const Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path(), .size = {40, 90}});
    EXPECT_EQ(ClearAndReadFarCorner(*platform.window), (Pixel{255, 0, 255, 255}));
    // A program name belongs to its context, so a context made anew by the turn would not know it.
    const GLuint program = glCreateProgram();

    platform.window->SetOrientation(Orientation::Landscape);
    EXPECT_EQ(platform.window->Size(), glm::ivec2(90, 40));
    EXPECT_EQ(ClearAndReadFarCorner(*platform.window), (Pixel{255, 0, 255, 255}));
    EXPECT_TRUE(glIsProgram(program));
  }
}

TEST(FramePacer, HoldsItsRateOnAnyDisplayAndDoesNotRaceAfterAStall) {
  for (const double refreshRate : {60.0, 75.0, 144.0, 240.0}) {
    SimulatedClock clock;
    FramePacer pacer(clock, [&](double seconds) { clock.Advance(seconds + 0.001); });
    clock.Advance(5);
    for (int frame = 0; frame < 600; ++frame) {
      const double nextRefresh = std::ceil((clock.Seconds() + 0.002) * refreshRate) / refreshRate;
      clock.Advance(nextRefresh - clock.Seconds());
      pacer.Wait();
    }
    // 600 frames at 60 a second take 10 seconds after the stall of 5. Making up the 300 frames
    // missed would end near 10 at 240 Hz.
    EXPECT_NEAR(clock.Seconds(), 15, 0.05) << refreshRate;
  }
}

}  // namespace
}  // namespace edgewise::platform
