#include "engine/render/shader_warm_up.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/base/engine.h"
#include "engine/content/library.h"
#include "engine/content/read.h"
#include "engine/content/write.h"
#include "engine/render/draw_state.h"
#include "engine/render/program_sources.h"
#include "platform/child_process.h"
#include "platform/gl_surface.h"
#include "platform/log.h"

namespace edgewise::gl {
namespace {

constexpr std::string_view kStatesFile = "render/warm_up.json";
/// The warm-up takes most of a second; past this much after its start, the game goes on without it.
constexpr double kMostSeconds = 1.5;
constexpr int kMostThreads = 8, kSkinnedCost = 3, kNiceness = 4;
constexpr int kTargetSide = 4;
constexpr std::size_t kVertexBytes = 4096;
constexpr std::size_t kAttributeValues = 6, kPictureValues = 5;
/// The mesh shaders' pictures, in the order of their texture units.
constexpr const char* kMeshSamplers[] = {"picture", "lightmap", "lightDirection", "shadowMask"};

struct Running {
  std::unique_ptr<platform::ChildProcess> process;
  std::chrono::steady_clock::time_point start;
};

/// Draws states in the current context. What it makes goes with the context.
class Drawer {
 public:
  Drawer() {
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    const std::vector<char> zeros(kVertexBytes);
    glBufferData(GL_ARRAY_BUFFER, kVertexBytes, zeros.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &block_);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, block_);
    glBufferData(GL_UNIFORM_BUFFER, kVertexBytes, zeros.data(), GL_STATIC_DRAW);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
  }

  void Draw(const DrawState& state) {
    const GLuint program = ProgramNamed(state.program);
    if (!program || !BindTarget(state)) return;
    glUseProgram(program);
    state.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    state.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    glDepthMask(state.depthWrite);
    BindVertices(state);
    for (const DrawState::Picture& picture : state.pictures) BindPicture(picture);
    glActiveTexture(GL_TEXTURE0);
    if (state.program == programs::EdgeSmoothing().name) {
      glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
      glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    }
  }

 private:
  GLuint ProgramNamed(const std::string& name) {
    auto [place, isNew] = programs_.try_emplace(name, 0);
    if (!isNew) return place->second;
    const std::optional<ProgramSource> source = programs::Named(name);
    if (!source) return 0;
    place->second = glCreateProgram();
    BuildProgram(place->second, *source);
    glUseProgram(place->second);
    for (int unit = 0; unit < std::ssize(kMeshSamplers); ++unit)
      glUniform1i(glGetUniformLocation(place->second, kMeshSamplers[unit]), unit);
    return place->second;
  }

  /// A target of the same formats, or the window when it has the same samples.
  bool BindTarget(const DrawState& state) {
    if (state.target == 0) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      GLint samples = 0, depthBits = 0;
      glGetIntegerv(GL_SAMPLES, &samples);
      glGetIntegerv(GL_DEPTH_BITS, &depthBits);
      return samples == state.samples && (depthBits > 0) == state.hasDepth;
    }
    auto [place, isNew] = targets_.try_emplace({state.target, state.samples, state.hasDepth}, 0);
    if (!isNew) return glBindFramebuffer(GL_FRAMEBUFFER, place->second), true;
    glGenFramebuffers(1, &place->second);
    glBindFramebuffer(GL_FRAMEBUFFER, place->second);
    AttachSamples(GL_COLOR_ATTACHMENT0, state.target, state.samples);
    if (state.hasDepth) AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, state.samples);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }

  static void AttachSamples(GLenum attachment, GLenum format, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, kTargetSide, kTargetSide);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  void BindVertices(const DrawState& state) {
    GLuint array = 0, indices = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glGenBuffers(1, &indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    constexpr GLuint kIndices[] = {0, 1, 2};
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kIndices, kIndices, GL_STATIC_DRAW);
    for (const DrawState::Attribute& field : state.attributes) {
      if (field.size() != kAttributeValues) continue;
      glEnableVertexAttribArray(field[0]);
      glVertexAttribPointer(field[0], field[1], field[2], field[3], field[4],
                            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(field[5])));
    }
  }

  /// A picture of the same kind: sides that are powers of two or not, one level or more, the same sampling.
  static void BindPicture(const DrawState::Picture& picture) {
    if (picture.size() != kPictureValues) return;
    const int unit = picture[0], isPowerOfTwo = picture[1], hasLevels = picture[2];
    const int minFilter = picture[3], wrap = picture[4];
    const int side = isPowerOfTwo ? kTargetSide : kTargetSide - 1;
    GLuint texture = 0;
    glActiveTexture(GL_TEXTURE0 + unit);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, hasLevels ? 2 : 1, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glBindSampler(unit, 0);
  }

  GLuint vertices_ = 0, block_ = 0;
  std::map<std::string, GLuint> programs_;
  std::map<std::tuple<int, int, bool>, GLuint> targets_;
};

/// What one thread draws.
struct Share {
  std::vector<DrawState> states;
};

/// Those of the window that the states were recorded on. All the warm-up's windows have them: the window
/// library gives all of a process's contexts the format of its last window.
int WindowSamples(const std::vector<DrawState>& states) {
  const auto window = std::ranges::find(states, 0, &DrawState::target);
  return window == states.end() ? 0 : window->samples;
}

/// A skinned mesh's vertex shader takes several times as long as any other.
int Cost(const Share& share) {
  int cost = 0;
  for (const DrawState& state : share.states) {
    const std::optional<gl::ProgramSource> source = programs::Named(state.program);
    cost += source && source->prelude.find("#define SKINNED 1") != std::string::npos ? kSkinnedCost : 1;
  }
  return cost;
}

/// The states of each program and kind of target go to one thread, which compiles them one after another;
/// the threads share them out by their cost, the dearest first.
std::vector<Share> ShareOut(const std::vector<DrawState>& states) {
  std::map<std::pair<std::string, bool>, Share> groupsByKey;
  for (const DrawState& state : states)
    groupsByKey[{state.program, state.target == 0}].states.push_back(state);
  std::vector<Share> groups;
  for (auto& [key, group] : groupsByKey) groups.push_back(std::move(group));
  std::ranges::sort(groups, std::greater{}, Cost);
  const auto threads = std::min<std::size_t>(
      {groups.size(), kMostThreads, std::max(1u, std::thread::hardware_concurrency() / 2)});
  std::vector<Share> shares(groups.begin(), groups.begin() + threads);
  for (Share& group : std::span(groups).subspan(threads)) {
    std::ranges::move(group.states, std::back_inserter(std::ranges::min_element(shares, {}, Cost)->states));
  }
  return shares;
}

}  // namespace

void StartShaderWarmUp() {
  if (!ContentExists(kStatesFile)) return;
  const auto states = ReadAs<std::vector<DrawState>>(ReadContentJson(kStatesFile).Root());
  if (states.empty()) return;
  try {
    Engine::Local<Running>().start = std::chrono::steady_clock::now();
    Engine::Local<Running>().process = std::make_unique<platform::ChildProcess>(
        std::vector<std::string>{std::string(kWarmUpArgument)}, ToJson(states).dump());
  } catch (const std::exception& error) {
    log::Warning("The shaders are not warmed up: {}", error.what());
  }
}

void AwaitShaderWarmUp() {
  Running& running = Engine::Local<Running>();
  if (!running.process) return;
  // A GPU compiles fast enough; and the warm-up may have drawn on another driver than the window's.
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - running.start;
  if (platform::IsSoftwareRasteriser()) running.process->WaitFor(kMostSeconds - waited.count());
  running.process.reset();
}

int RunShaderWarmUp(std::istream& input) {
  // The game's own first frames come first.
  setpriority(PRIO_PROCESS, 0, kNiceness);
  const Document document("warm-up states", Json::parse(input));
  const auto states = ReadAs<std::vector<DrawState>>(document.Root());
  std::vector<Share> shares = ShareOut(states);
  // All windows first: the window library chooses the format of the contexts as it makes a window.
  std::vector<std::unique_ptr<platform::GlSurface>> surfaces;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    surfaces.push_back(std::make_unique<platform::GlSurface>(platform::GlSurface::Kind::Offscreen, "",
                                                             glm::ivec2(kTargetSide), WindowSamples(states)));
  }
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    threads.emplace_back([&surface = *surfaces[i], &share = shares[i]] {
      try {
        surface.MakeCurrent();
        Drawer drawer;
        for (const DrawState& state : share.states) drawer.Draw(state);
        glFinish();
        surface.Release();
      } catch (const std::exception& error) {
        // The game compiles what is left itself.
        log::Warning("The shaders are not all warmed up: {}", error.what());
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Closing the windows lets the driver finish writing its cache.
  surfaces.clear();
  return 0;
}

}  // namespace edgewise::gl
