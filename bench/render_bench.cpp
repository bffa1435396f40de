/*
 * Times the drawing of a whole frame with 0, 2 or 10 fighters in a headless engine. The scene is
 * built once and the loop draws without stepping the engine, so the passes repeat the same work.
 */
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "platform/headless.h"
#include "support/temp_folder.h"

namespace edgewise {
namespace {

void BuildCrowd(int fighters) {
  SceneObject& eye = Scene::Create();
  eye.SetPosition({0, 2.2f, -6});
  eye.SetEuler({10, 0, 0});
  eye.Add<Camera>();

  SceneObject& ground = Scene::Create();
  ground.SetEuler({90, 0, 0});
  ground.SetLocalScale(600);
  ground.Add<MeshRenderer>().mesh = LoadAsset<Mesh>("Quad");

  // Rows of three, 1.2 apart across and 2 in depth: for i = 4, i % 3 is 1 and i / 3 is 1, which
  // gives (0, 0, 2).
  for (int i = 0; i < fighters; ++i)
    Instantiate(LoadTemplate("models/fighters/hero_1.glb")).SetPosition({(i % 3 - 1) * 1.2f, 0, i / 3 * 2});
}

/// A whole frame at 540x960: sky, ground and skinned fighters of some 3,000 triangles each.
void DrawFrame(benchmark::State& state) {
  const test::TempFolder data;
  platform::Platform device = platform::MakeHeadlessPlatform({data.Path()});
  // The link names the running program, so the content is found beside it whatever the working
  // directory is. It exists on Linux only.
  const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
  Engine engine(device, {.contentFolders = {content}});
  BuildCrowd(static_cast<int>(state.range()));
  Graphics& graphics = Graphics::Current();
  graphics.Screenshot();  // Compiles the shaders.
  for (auto _ : state) {
    engine.Draw();
    graphics.Finish();
  }
  state.counters["calls"] = graphics.Stats().drawCalls;
  state.counters["triangles"] = graphics.Stats().triangles;
}
// Wall-clock time counts, since work on other threads or on a GPU would not show in this thread's
// CPU time.
BENCHMARK(DrawFrame)->Arg(0)->Arg(2)->Arg(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edgewise
