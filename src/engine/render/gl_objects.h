#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/base/ref.h"

/// The renderer's dealings with OpenGL ES. Nothing outside this folder uses them.
namespace edgewise::gl {

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Sampler, Program };

/// Knows every object of the run and deletes those that are left at its end, since the context
/// outlives the engine and an asset may too.
class Context : public Tracked {
 public:
  static Context& Current();
  ~Context() override;

  /// How many objects of that kind live: each program is a shader that the driver compiled.
  std::size_t Count(Kind kind) const;

  /// Since they were last set to zero.
  int drawCalls = 0, triangles = 0, atlasPlacements = 0;
  /// The name of the program in use.
  const std::string* programInUse = nullptr;

 private:
  friend class Object;
  std::set<std::pair<Kind, unsigned>> objects_;
};

/// Owns one object of the driver. Reads as empty once the engine is gone.
class Object {
 public:
  Object() = default;
  explicit Object(Kind kind);
  Object(Object&& other) noexcept { *this = std::move(other); }
  Object& operator=(Object&& other) noexcept;
  ~Object();

  explicit operator bool() const { return bool(context_); }
  unsigned Id() const { return id_; }

 private:
  Ref<Context> context_;
  Kind kind_ = Kind::Texture;
  unsigned id_ = 0;
};

/// A renderbuffer with that many samples of the format, attached to the bound framebuffer.
Object AttachSamples(unsigned attachment, unsigned format, glm::ivec2 size, int samples);

/// The text of a program. The sources leave out the version line; `prelude` goes in front of both. The name
/// finds the same text again (engine/render/program_sources.h).
struct ProgramSource {
  std::string name, prelude;
  std::string_view vertex, fragment;
};

/// Compiles and links the source into a program object of the current context. Throws a FatalError with
/// the compiler's words when the driver refuses it.
void BuildProgram(unsigned program, const ProgramSource& source);

/// A linked pair of shaders.
class Program {
 public:
  explicit Program(ProgramSource source);

  void Use() const;
  unsigned Id() const { return object_.Id(); }
  const std::string& Name() const { return name_; }
  int Uniform(const char* name) const;

 private:
  Object object_{Kind::Program};
  std::string name_;
};

/// Of the program in use.
void SetUniform(int location, Vec4 value);
void SetUniform(int location, const Mat4& value);

void SetEnabled(unsigned capability, bool isEnabled);
/// Describes one field of the vertices in the bound buffer.
void SetAttribute(unsigned index, int count, unsigned type, bool isNormalized, int stride,
                  std::size_t offset);
/// Draws 32-bit indices of the bound vertex array, and counts them.
void DrawTriangles(int firstIndex, int indexCount);

/// Indexed vertices on the driver's side. Made bound, so that its attributes can be described.
struct MeshState {
  void Create();
  void Fill(const void* vertexData, std::size_t vertexBytes, const void* indexData, std::size_t indexBytes,
            unsigned usage) const;

  Object array, vertices, indices;
};

}  // namespace edgewise::gl
