/*
 * Wraps the driver's objects so that each has one owner, and keeps a list of the live ones in the
 * Context. An Object creates its driver object and enters it in the list; its destructor takes
 * both back. Whatever is still listed when the Context goes is deleted there, and Objects that
 * outlive it do nothing more. Programs and meshes are built from Objects, and DrawTriangles adds
 * to the Context's counters.
 */
#include "engine/render/gl_objects.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/engine.h"
#include "engine/base/fault.h"
#include "engine/render/draw_state.h"

namespace edgewise::gl {
namespace {

// Takes the shape of the glGen and glDelete functions. The pair for programs ignores the count and
// handles a single id, so callers must pass 1.
struct Calls {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of Kind.
constexpr Calls kCalls[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {glGenSamplers, glDeleteSamplers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); },
     [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

const Calls& CallsFor(Kind kind) {
  return kCalls[static_cast<int>(kind)];
}

/// Returns what the compiler had to say.
std::string AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
  // The version has to be the very first line of a shader, so it goes in front of the prelude. The
  // string must live until glShaderSource has copied it.
  const std::string source =
      "#version 300 es\nprecision highp float;\n" + std::string(prelude) + std::string(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char log[1024] = "";
  // A longer log is cut to 1023 characters; without one the text stays empty.
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on for as long as it is attached to the program.
  glDeleteShader(shader);
  return log;
}

}  // namespace

Context& Context::Current() {
  return Engine::Local<Context>();
}

Context::~Context() {
  for (const auto& [kind, id] : objects_) CallsFor(kind).destroy(1, &id);
}

std::size_t Context::Count(Kind kind) const {
  return std::ranges::count(objects_, kind, &std::pair<Kind, unsigned>::first);
}

Object::Object(Kind kind) : context_(Context::Current()), kind_(kind) {
  CallsFor(kind).create(1, &id_);
  context_->objects_.emplace(kind, id_);
}

Object& Object::operator=(Object&& other) noexcept {
  // Swapping hands the old object to `other`, whose destructor deletes it. The move constructor
  // relies on this too: its fresh, empty members go to the source.
  std::swap(context_, other.context_);
  std::swap(kind_, other.kind_);
  std::swap(id_, other.id_);
  return *this;
}

Object::~Object() {
  Context* context = context_.Get();
  // Empty for an Object that was never given a kind, was moved from, or has outlived the Context,
  // which deleted the driver's object itself.
  if (!context) return;
  CallsFor(kind_).destroy(1, &id_);
  context->objects_.erase({kind_, id_});
}

Object AttachSamples(unsigned attachment, unsigned format, glm::ivec2 size, int samples) {
  // The caller must keep the returned Object while the framebuffer is in use, since its destructor
  // deletes the storage.
  Object buffer(Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

void BuildProgram(unsigned program, const ProgramSource& source) {
  std::string log = AttachShader(program, GL_VERTEX_SHADER, source.prelude, source.vertex);
  log += AttachShader(program, GL_FRAGMENT_SHADER, source.prelude, source.fragment);
  glLinkProgram(program);
  // A shader that failed to compile makes the link fail as well, so this one check covers all
  // three steps, and the log holds the words on both shaders.
  GLint isLinked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) throw FatalError("The graphics driver refused a shader. " + log);
}

Program::Program(ProgramSource source) : name_(std::move(source.name)) {
  // The driver's object exists by now, as members are made before this body runs. If the build
  // throws, object_ deletes it again.
  BuildProgram(Id(), source);
}

void Program::Use() const {
  glUseProgram(Id());
  // Points into this Program, so it holds only while the Program lives and stays in place.
  Context::Current().programInUse = &name_;
}

int Program::Uniform(const char* name) const {
  // Gives -1 for a name that the linked program does not use; setting a uniform at -1 does
  // nothing.
  return glGetUniformLocation(Id(), name);
}

void SetUniform(int location, Vec4 value) {
  glUniform4fv(location, 1, &value.x);
}

void SetUniform(int location, const Mat4& value) {
  // No transposing, since glm stores matrices by column as OpenGL does.
  glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

void SetEnabled(unsigned capability, bool isEnabled) {
  isEnabled ? glEnable(capability) : glDisable(capability);
}

void SetAttribute(unsigned index, int count, unsigned type, bool isNormalized, int stride,
                  std::size_t offset) {
  glEnableVertexAttribArray(index);
  // With a buffer bound, OpenGL takes this pointer as a count of bytes from the buffer's start.
  glVertexAttribPointer(index, count, type, isNormalized, stride, reinterpret_cast<const void*>(offset));
}

void DrawTriangles(int firstIndex, int indexCount) {
  // The driver wants bytes, not indices: a firstIndex of 6 becomes 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
  Context& context = Context::Current();
  ++context.drawCalls;
  context.triangles += indexCount / 3;
  NoteDraw();
}

void MeshState::Create() {
  array = Object(Kind::VertexArray);
  vertices = Object(Kind::Buffer);
  indices = Object(Kind::Buffer);
  // The vertex array must be bound before the index buffer, because it records that binding.
  glBindVertexArray(array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Id());
}

void MeshState::Fill(const void* vertexData, std::size_t vertexBytes, const void* indexData,
                     std::size_t indexBytes, unsigned usage) const {
  // Brings the index buffer back with it. The binding of GL_ARRAY_BUFFER is not part of a vertex
  // array, so the vertices are bound by hand.
  glBindVertexArray(array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.Id());
  glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertexData, usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indexData, usage);
}

}  // namespace edgewise::gl
