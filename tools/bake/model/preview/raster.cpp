/*
 * A small software renderer. Render fills a picture at twice the size, opaque batches first, and
 * shrinks it for smooth edges. In the Rasteriser each triangle goes from world to camera space, is
 * cut at the near plane, projected and filled, and each sample that passes the depth test is
 * coloured and lit. The picture and the depths are shared by all batches, so their order matters.
 */
#include "bake/model/preview/raster.h"

#include <algorithm>

namespace edgewise::bake::model {
namespace {

constexpr int kSamplesAcross = 2;
// Cutting here keeps depths above zero, by which Fill divides.
constexpr float kNear = 0.05f;
const vec3 kShade(0.66f, 0.68f, 0.8f);

Vertex Weighted(const Vertex* corners, vec3 weights) {
  Vertex sum{.color = vec4(0)};
  for (int i = 0; i < 3; ++i) {
    sum.position += corners[i].position * weights[i];
    sum.normal += corners[i].normal * weights[i];
    sum.uv += corners[i].uv * weights[i];
    sum.color += corners[i].color * weights[i];
  }
  return sum;
}

// Twice the signed area of the triangle; the sign tells on which side of a to b the point lies.
double Side(glm::dvec2 a, glm::dvec2 b, glm::dvec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// Works in the camera's space, where x is right, y is up and z is ahead.
class Rasteriser {
 public:
  Rasteriser(const Camera& camera, const Backdrop& backdrop, glm::ivec2 size)
      : camera_(camera), backdrop_(backdrop), picture_(size), depths_(picture_.pixels.size(), 1e9f) {
    // Light works in camera space, so a given sun is turned into it. The default is already there
    // and so moves with the camera.
    sun_ = Unit(backdrop.sun ? inverse(camera.rotation) * *backdrop.sun : vec3(-0.5f, 0.75f, -0.55f));
    // Pixels per unit, at depth 1 with perspective: 200 rows and 90 degrees give 100 / tan 45 =
    // 100.
    zoom_ = float(size.y) / 2 / (Flat() ? camera.halfHeight : std::tan(glm::radians(camera.fieldOfView) / 2));
    for (int y = 0; y < size.y; ++y) {
      const float up = float(size.y) / 2 - float(y);
      // With perspective the sky follows the view's tilt: doubling the sine reaches the full
      // zenith colour at 30 degrees up. A flat camera just fades down the picture.
      const float height =
          Flat() ? 0.5f + up / float(size.y) : 2 * (camera.rotation * Unit({0, up, zoom_})).y;
      const vec3 sky = mix(backdrop.horizon, backdrop.zenith, glm::clamp(height, 0.f, 1.f));
      std::fill_n(&picture_.At(0, y), size.x, vec4(sky, 1));
    }
  }

  void Draw(const Batch& batch) {
    const quat undo = inverse(camera_.rotation);
    for (size_t first = 0; first < batch.triangles.size(); first += 3) {
      Vertex corners[3];
      for (int i = 0; i < 3; ++i) {
        corners[i] = batch.triangles[first + i];
        corners[i].position = undo * (corners[i].position - camera_.position);
        corners[i].normal = undo * corners[i].normal;
      }
      DrawClipped(corners, batch);
    }
  }

  const Picture& Result() const { return picture_; }

 private:
  bool Flat() const { return camera_.halfHeight > 0; }

  // Keeps up to four points and draws them as a fan.
  void DrawClipped(const Vertex* corners, const Batch& batch) {
    std::vector<Vertex> kept;
    for (int i = 0; i < 3; ++i) {
      const int next = (i + 1) % 3;
      const float here = corners[i].position.z - kNear, there = corners[next].position.z - kNear;
      if (here >= 0) kept.push_back(corners[i]);
      if ((here >= 0) == (there >= 0)) continue;
      vec3 weights(0);
      // The share of the way to the next corner: 1 ahead and 3 behind the plane give 1 / 4.
      weights[next] = here / (here - there);
      weights[i] = 1 - weights[next];
      kept.push_back(Weighted(corners, weights));
    }
    for (size_t i = 2; i < kept.size(); ++i) {
      const Vertex fan[] = {kept[0], kept[i - 1], kept[i]};
      Fill(fan, batch);
    }
  }

  void Fill(const Vertex* corners, const Batch& batch) {
    vec2 at[3];
    vec3 nearness, depths;
    for (int i = 0; i < 3; ++i) {
      depths[i] = corners[i].position.z;
      nearness[i] = Flat() ? 1 : 1 / depths[i];
      at[i] = vec2(picture_.size) / 2.f + vec2(corners[i].position) * vec2(zoom_, -zoom_) * nearness[i];
    }
    const double area = Side(at[0], at[1], at[2]);
    // Zero area would be divided by below; a negative one means the back is seen.
    if (area == 0 || (area < 0 && !batch.material.doubleSided)) return;
    const glm::ivec2 low = clamp(min(min(at[0], at[1]), at[2]), vec2(0), vec2(picture_.size));
    // Limits that differ from the line above leave the loops empty for a triangle wholly off the
    // picture.
    const glm::ivec2 high = clamp(max(max(at[0], at[1]), at[2]), vec2(-1), vec2(picture_.size - 1));
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        // A sample exactly on a shared edge would count for both triangles; the odd offsets avoid
        // this for edges on round coordinates.
        const glm::dvec2 p(x + 0.5003, y + 0.5001);
        vec3 weights = glm::dvec3(Side(at[1], at[2], p), Side(at[2], at[0], p), Side(at[0], at[1], p)) / area;
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        // Corrects for perspective. Halfway on screen between depths 1 and 3, the weights become
        // 0.75 and 0.25, so the depth is 1.5 and not 2.
        weights = weights * nearness / dot(weights, nearness);
        float& depth = depths_[size_t(y) * picture_.size.x + x];
        if (dot(weights, depths) >= depth) continue;
        Vertex point = Weighted(corners, weights);
        if (area < 0) point.normal = -point.normal;
        Plot(point, batch, picture_.At(x, y), depth);
      }
    }
  }

  void Plot(const Vertex& point, const Batch& batch, vec4& pixel, float& depth) const {
    const Material& material = batch.material;
    vec4 color = point.color * material.color;
    color = {ToSrgb(color), color.a};
    if (batch.texture) color *= batch.texture->Sample(point.uv);
    // Returns before the depth is written, so what lies behind shows through the hole.
    if (material.alphaMode == "MASK" && color.a < 0.5f) return;
    vec3 lit = material.unlit ? vec3(color) : Light(color, point);
    if (const auto& fog = backdrop_.fog) {
      lit = mix(lit, backdrop_.horizon,
                glm::clamp((length(point.position) - fog->x) / (fog->y - fog->x), 0.f, 1.f));
    }
    const bool blends = material.alphaMode == "BLEND";
    pixel = mix(pixel, vec4(lit, 1), blends ? color.a : 1);
    // Blended samples leave the depth alone, so they never hide a batch drawn after them.
    if (!blends) depth = point.position.z;
  }

  vec3 Light(vec3 color, const Vertex& point) const {
    const vec3 normal = Unit(point.normal), toEye = Flat() ? vec3(0, 0, -1) : -Unit(point.position);
    const float facing = dot(normal, sun_);
    // Runs from 0 where the surface is edge-on to the sun to 1 where it faces it. Below 0 it goes
    // past kShade into darker tones.
    const float tone = 0.65f * glm::smoothstep(0.f, 0.3f, facing) + 0.35f * facing;
    const float rim = glm::smoothstep(0.6f, 1.f, 1 - std::abs(dot(normal, toEye)));
    return min(color * mix(kShade, vec3(1.03f), tone) + rim * 0.1f, 1.f);
  }

  Camera camera_;
  Backdrop backdrop_;
  Picture picture_;
  std::vector<float> depths_;
  vec3 sun_;
  float zoom_;
};

}  // namespace

Picture Render(const Batches& batches, const Camera& camera, const Backdrop& backdrop, glm::ivec2 size) {
  Rasteriser rasteriser(camera, backdrop, size * kSamplesAcross);
  // Blended batches need the opaque ones already in the picture to mix with. Among themselves they
  // keep the order given.
  for (bool blended : {false, true}) {
    for (const Batch& batch : batches) {
      if ((batch.material.alphaMode == "BLEND") == blended) rasteriser.Draw(batch);
    }
  }
  return rasteriser.Result().Shrunk(kSamplesAcross);
}

}  // namespace edgewise::bake::model
