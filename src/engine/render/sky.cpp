/*
 * Paints the sky behind the scene in two steps: a gradient on one triangle that covers the screen,
 * then blended quads for stars, sun and clouds. The quads hang one unit from the viewer and are
 * flushed with the camera's rotation alone, so moving the camera never brings them nearer. Fixed
 * random seeds rebuild the same stars and clouds at each call, and nothing is stored between
 * frames but the gradient's GL objects.
 */
#include "engine/render/sky.h"

#include <GLES3/gl3.h>

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl_objects.h"
#include "engine/render/program_sources.h"

namespace edgewise {
namespace {

constexpr int kStarCount = 1500, kCloudCount = 26;
constexpr const char* kCloudPictures[] = {"sky/cloud_1", "sky/cloud_2", "sky/cloud_3"};
constexpr float kCloudDrift = 0.25f;  ///< Degrees a second.
constexpr float kFarDepth = 0.999999f;

// Depth equals w, which puts the triangle exactly on the far plane. The zero in the direction's
// last place keeps any translation out of it.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform mat4 toDirection;
out vec3 vDirection;

void main() {
  gl_Position = vec4(corner, 1.0, 1.0);
  vDirection = (toDirection * vec4(corner, 1.0, 0.0)).xyz;
})";

// Haze is 1 at the horizon and reaches 0 at twice the sine in the alpha. With a sine of 0.5, a
// height of 0.5 leaves 0.5, which cubed mixes in 0.125 of the horizon's colour.
constexpr std::string_view kFragmentShader = R"(
uniform vec4 zenith, nadir;
uniform vec4 horizon;  // The alpha is the sine of its height.
in vec3 vDirection;
out vec4 result;

void main() {
  float height = normalize(vDirection).y;
  float haze = max(1.0 - abs(height) / (2.0 * horizon.a), 0.0);
  result = vec4(mix(height > 0.0 ? zenith.rgb : nadir.rgb, horizon.rgb, haze * haze * haze), 1.0);
})";

class Gradient {
 public:
  Gradient() {
    // The long edge runs through (1, 1), so this single triangle covers the whole square from -1
    // to 1.
    constexpr Vec2 kCorners[] = {{-1, -1}, {3, -1}, {-1, 3}};
    constexpr std::uint32_t kIndices[] = {0, 1, 2};
    triangle_.Create();
    triangle_.Fill(kCorners, sizeof kCorners, kIndices, sizeof kIndices, GL_STATIC_DRAW);
    gl::SetAttribute(0, 2, GL_FLOAT, false, sizeof(Vec2), 0);
  }

  void Draw(const Mat4& toDirection, const SkyLook& sky) const {
    // The shader divides by this sine, so the height stays at one degree or more.
    const float height = std::sin(glm::radians(std::clamp(sky.horizonHeight, 1.f, 90.f)));
    program_.Use();
    gl::SetUniform(toDirection_, toDirection);
    gl::SetUniform(zenith_, sky.zenith.ToVec4());
    gl::SetUniform(nadir_, sky.nadir.value_or(sky.horizon).ToVec4());
    gl::SetUniform(horizon_, sky.horizon.WithAlpha(height).ToVec4());
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(triangle_.array.Id());
    gl::DrawTriangles(0, 3);
  }

 private:
  // Must be declared before the uniform locations, which are looked up in it during
  // initialisation.
  gl::Program program_{programs::Sky()};
  int toDirection_ = program_.Uniform("toDirection"), zenith_ = program_.Uniform("zenith");
  int nadir_ = program_.Uniform("nadir"), horizon_ = program_.Uniform("horizon");
  gl::MeshState triangle_;
};

Vec3 Direction(float heading, float elevation) {
  // A positive turn about x tips the forward axis down, hence the minus for a positive elevation.
  return FromEuler({-elevation, heading, 0}) * kForward;
}

/// Hangs pictures in the sky, one unit from the viewer.
class SkyPainter {
 public:
  SkyPainter(QuadBatch& quads, Vec3 forward) : quads_(quads), forward_(forward) {}

  void Stars(float brightness) const {
    if (brightness <= 0) return;
    const Texture& star = *LoadAsset<Texture>("sky/star");
    RandomSource random(1);
    for (int i = 0; i < kStarCount; ++i) {
      const Vec3 direction = random.OnUnitSphere();
      // The product of two draws favours small, faint stars: 0.5 and 0.5 give 0.25, a star 0.45
      // degrees wide. The draws happen before Hang can skip a star, so turning the camera doesn't
      // reshuffle the rest.
      const float magnitude = random.Float() * random.Float();
      Hang(star, direction, Lerp(0.3f, 0.9f, magnitude), kWhite.WithAlpha(brightness * (0.5f + magnitude)));
    }
  }

  void Sun(const Lighting& lighting) const {
    constexpr float kHaloToDisc = 5;
    const SkyLook& sky = lighting.sky;
    if (sky.sunSize <= 0) return;
    const Vec3 direction =
        sky.sunPosition ? Direction(sky.sunPosition->x, sky.sunPosition->y) : lighting.toSun;
    Hang(*LoadAsset<Texture>("sky/sun"), direction, sky.sunSize * kHaloToDisc, sky.sun);
  }

  /// Low clouds are far away: smaller, paler and slower.
  void Clouds(Color color) const {
    constexpr float kGoldenAngle = 137.5f;
    if (color.a <= 0) return;
    RandomSource random(2);
    for (int i = 0; i < kCloudCount; ++i) {
      // Cloud 13 of 26 has nearness 0.5: it hangs at 9.75 degrees, is 15 degrees wide before the
      // random factor and drifts 0.25 degrees a second.
      const float nearness = static_cast<float>(i) / kCloudCount;
      const float heading =
          i * kGoldenAngle + static_cast<float>(Time::Now()) * kCloudDrift * (0.5f + nearness);
      Hang(*LoadAsset<Texture>(random.Pick(kCloudPictures)),
           Direction(heading, Lerp(4.f, 27.f, nearness * nearness)),
           Lerp(11.f, 19.f, nearness) * random.Float(0.8f, 1.2f),
           color.WithAlpha(color.a * Lerp(0.65f, 1.f, nearness)));
    }
  }

 private:
  void Hang(const Texture& picture, Vec3 direction, float degreesWide, Color color) const {
    // Skips what lies more than about 78 degrees off the view axis, including all that is behind
    // the viewer.
    if (glm::dot(direction, forward_) < 0.2f) return;
    // At one unit's distance a small angle in radians is nearly its width, so half of it is the
    // half width; the height follows the picture's proportions.
    const Vec2 half = Vec2(picture.Size()) * (glm::radians(degreesWide) / 2 / picture.Size().x);
    Mat4 place = glm::mat4_cast(LookRotation(direction));
    place[3] = Vec4(direction, 1);
    quads_.SetTransform(place);
    quads_.Rectangle(&picture, {-half, half}, color);
  }

  QuadBatch& quads_;
  Vec3 forward_;
};

}  // namespace

gl::ProgramSource programs::Sky() {
  return {"sky", "", kVertexShader, kFragmentShader};
}

void DrawSky(const Camera& camera, const Lighting& lighting, QuadBatch& quads) {
  const Mat4 turn = glm::mat4_cast(camera.Object().Rotation());
  const Vec2 slopes = camera.Slopes();
  // Scaling the side and up axes by the slopes makes the corners of the screen map to the
  // directions at the edges of the view.
  Engine::Local<Gradient>().Draw({turn[0] * slopes.x, turn[1] * slopes.y, turn[2], turn[3]}, lighting.sky);

  const SkyPainter painter(quads, turn[2]);
  painter.Stars(lighting.sky.stars);
  painter.Sun(lighting);
  painter.Clouds(lighting.sky.clouds);
  // Sets w to the view depth and z to kFarDepth times it, so after the division each quad has the
  // same depth, just inside the far plane.
  const Mat4 atFarPlane(Vec4(1 / slopes.x, 0, 0, 0), Vec4(0, 1 / slopes.y, 0, 0), Vec4(0, 0, kFarDepth, 1),
                        Vec4(0));
  quads.Flush(atFarPlane * glm::transpose(turn));
}

}  // namespace edgewise
