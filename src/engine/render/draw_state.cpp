/*
 * Reads back from OpenGL the state that a draw is about to use, and gathers the distinct ones
 * while recording is on. NoteDraw calls CaptureDrawState, which fills one DrawState from the
 * target, the fixed state, the vertex attributes and the sampled textures, so all of these must be
 * bound by then. Texture sizes come from earlier calls of NoteTextureSize. The flag, the states
 * and the sizes share one Recording.
 */
#include "engine/render/draw_state.h"

#include <map>

#include <GLES3/gl3.h>

#include "engine/base/engine.h"
#include "engine/render/gl_objects.h"

namespace edgewise::gl {
namespace {

constexpr int kAttributes = 8;

struct Recording {
  bool isOn = false;
  std::set<DrawState> states;
  std::map<unsigned, std::pair<int, int>> textureSizes;
};

int Integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

int AttachmentValue(GLenum attachment, GLenum name) {
  GLint value = 0;
  glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, attachment, name, &value);
  return value;
}

void CaptureTarget(DrawState& state) {
  state.samples = Integer(GL_SAMPLES);
  // The window keeps target 0, and its depth is told by the framebuffer's bits instead of an
  // attachment.
  if (Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0) {
    state.hasDepth = Integer(GL_DEPTH_BITS) > 0;
    return;
  }
  state.target =
      AttachmentValue(GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) > 0 ? GL_RGBA8 : GL_RGB8;
  state.hasDepth = AttachmentValue(GL_DEPTH_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE) != GL_NONE;
}

void CaptureAttributes(DrawState& state) {
  for (int index = 0; index < kAttributes; ++index) {
    GLint isOn = 0, count = 0, type = 0, isNormalized = 0, stride = 0;
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &isOn);
    // A disabled attribute is left out, so its stale layout can't make two equal draws differ.
    if (!isOn) continue;
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_SIZE, &count);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_TYPE, &type);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_NORMALIZED, &isNormalized);
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &stride);
    void* offset = nullptr;
    glGetVertexAttribPointerv(index, GL_VERTEX_ATTRIB_ARRAY_POINTER, &offset);
    state.attributes.push_back({index, count, type, isNormalized, stride,
                                static_cast<int>(reinterpret_cast<std::uintptr_t>(offset))});
  }
}

int SamplingValue(unsigned sampler, GLenum name) {
  GLint value = 0;
  // A bound sampler object overrides the texture's own parameters; without one, those of the
  // texture on the active unit count.
  sampler ? glGetSamplerParameteriv(sampler, name, &value) : glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
  return value;
}

bool IsPowerOfTwo(int side) {
  // A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4. Zero would
  // pass that test, so it is ruled out first.
  return side > 0 && (side & (side - 1)) == 0;
}

/// The texture units that the program in use samples: its sampler uniforms that the compiler kept.
std::set<int> SampledUnits() {
  const auto program = static_cast<unsigned>(Integer(GL_CURRENT_PROGRAM));
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::set<int> units;
  for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
    char name[64];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
    if (type != GL_SAMPLER_2D) continue;
    GLint unit = 0;
    glGetUniformiv(program, glGetUniformLocation(program, name), &unit);
    units.insert(unit);
  }
  return units;
}

void CapturePictures(DrawState& state) {
  // The texture queries below read the active unit, so the loop switches it, and the old one is
  // put back at the end.
  const int active = Integer(GL_ACTIVE_TEXTURE);
  for (const int unit : SampledUnits()) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const auto texture = static_cast<unsigned>(Integer(GL_TEXTURE_BINDING_2D));
    if (texture == 0) continue;
    const auto sampler = static_cast<unsigned>(Integer(GL_SAMPLER_BINDING));
    // A texture whose size was not noted gets 0 by 0 here, which counts as no power of two.
    const auto size = Engine::Local<Recording>().textureSizes[texture];
    GLint levels = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
    state.pictures.push_back({unit, IsPowerOfTwo(size.first) && IsPowerOfTwo(size.second), levels > 1,
                              SamplingValue(sampler, GL_TEXTURE_MIN_FILTER),
                              SamplingValue(sampler, GL_TEXTURE_WRAP_S)});
  }
  glActiveTexture(active);
}

}  // namespace

DrawState CaptureDrawState() {
  DrawState state;
  const std::string* program = Context::Current().programInUse;
  state.program = program ? *program : "";
  CaptureTarget(state);
  state.blend = glIsEnabled(GL_BLEND);
  state.depthTest = glIsEnabled(GL_DEPTH_TEST);
  GLboolean depthWrite = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
  state.depthWrite = depthWrite;
  CaptureAttributes(state);
  CapturePictures(state);
  return state;
}

void RecordDrawStates(bool isOn) {
  // Turning recording off keeps the states gathered so far.
  Engine::Local<Recording>().isOn = isOn;
}

const std::set<DrawState>& RecordedDrawStates() {
  return Engine::Local<Recording>().states;
}

void NoteDraw() {
  Recording& recording = Engine::Local<Recording>();
  if (recording.isOn) recording.states.insert(CaptureDrawState());
}

void NoteTextureSize(unsigned texture, int width, int height) {
  // Sizes are kept even while recording is off, and a reused texture name takes its new size.
  Engine::Local<Recording>().textureSizes[texture] = {width, height};
}

}  // namespace edgewise::gl
