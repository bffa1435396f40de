/*
 * Guards the list of draw states that are prepared ahead of play. The test records the states used
 * from boot through the first frames of the duel and fails if content/render/warm_up.json lacks
 * one of them. The failure prints the missing entries as JSON, ready to be added to that file.
 */
#include <nlohmann/json.hpp>

#include "engine/content/library.h"
#include "engine/content/read.h"
#include "engine/content/write.h"
#include "engine/render/draw_state.h"
#include "engine/render/gl_textures.h"
#include "engine/render/program_sources.h"
#include "support/game_test.h"

namespace edgewise {
namespace {

using ShaderWarmUp = test::GameTest;

/// In the duel's first frames every portrait and each of the window's cameras draws at least once.
constexpr int kDuelFrames = 20;

TEST_F(ShaderWarmUp, ListsEveryStateThatTheStartDrawsUntilTheDuel) {
  // A named object, so it lives until the test ends; an unnamed one would be gone after this line.
  const gl::AwaitPictures sameInEveryRun;
  // Switched on before the boot, so that the loading screen's states are recorded too.
  gl::RecordDrawStates(true);
  Boot("");
  // Draws on each step before looking at the screen, since stepping alone does not put these
  // frames through the renderer here.
  const auto drawn = [&] { return engine->Draw(), ShowsText("Level 1") && !IsShowing("Loading"); };
  ASSERT_TRUE(StepUntil(drawn, 10));
  for (int frame = 0; frame < kDuelFrames; ++frame) {
    Step();
    engine->Draw();
  }
  const auto listed = ReadAs<std::vector<gl::DrawState>>(ReadContentJson("render/warm_up.json").Root());
  for (const gl::DrawState& state : listed) EXPECT_TRUE(programs::Named(state.program)) << state.program;
  Json missing = Json::array();
  for (const gl::DrawState& state : gl::RecordedDrawStates()) {
    // Compared in one direction: a listed state that this run never draws is accepted, as long as
    // its program exists.
    if (std::ranges::find(listed, state) == listed.end()) missing.push_back(ToJson(state));
  }
  EXPECT_TRUE(missing.empty()) << "content/render/warm_up.json lacks, one a line:\n"
                               << [&] {
                                    std::string lines;
                                    for (const Json& state : missing) lines += state.dump() + ",\n";
                                    return lines;
                                  }();
}

}  // namespace
}  // namespace edgewise
