/*
 * Holds the GLSL of the mesh programs as text: a shared head, a vertex shader and a fragment
 * shader. The feature names must be defined as numbers ahead of this text, since #if picks the
 * code by them. The vertex shader works out angles, ambient light and fog, and the fragment shader
 * turns them into the lit colour, rim and haze of the surface. The two meet in the out and in
 * variables, whose names and types must agree.
 */
#pragma once

#include <string_view>

/// The shaders of meshes. Colours stay in sRGB throughout, so that a surface in the sun shows the colour
/// it was given. All that can be is worked out for each vertex; pixels only turn it into tones.
namespace edgewise::mesh_shaders {

// Shared by both stages, so a uniform here means the same in each. SceneBlock on the C++ side must
// match the block's order and types.
inline constexpr std::string_view kShared = R"(
layout(std140) uniform Scene {
  mat4 viewProjection;
  vec4 eye;       // A point, or the direction toward an orthographic camera.
  vec4 fogPlane;  // 0 where the fog starts, 1 where it hides all.
  vec4 fogColor, toSun, sunlight, ambient, rimColor;
};
uniform vec4 color;
uniform vec4 emission;
uniform vec4 surface;   // rim, gloss, inflation
uniform vec4 switches;  // vertex colours, fog, is opaque, hides what is behind
)";

// Each matrix comes as three rows, so `vec4 * place` is three dot products. The cofactors are
// multiplied by the determinant, whose sign keeps normals pointing outward in a mirrored place.
// Inflation follows placement, so it is in world units whatever the scale. An upward normal (n.y =
// 1) gets no rim and an upright wall (n.y = 0) gets 0.7 of it; in a perspective view the rim then
// fades between depths 14 and 28.
inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec2 lightmapUv;
layout(location = 4) in vec4 vertexColor;
layout(location = 5) in vec4 joints;
layout(location = 6) in vec4 weights;
uniform mat3x4 places[SKINNED == 1 ? MAX_JOINTS : 1];
uniform vec4 uvTransform, lightmapTransform;
uniform vec3 probe[9];
out vec4 vColor;
out vec3 vAngles;  // to the sun, to the viewer; then the rim's strength
out vec4 vShade;   // the light on the far side; then the fog
out vec4 vUv;
out vec3 vNormal, vHalfway;

vec3 Ambient(vec3 n) {
#if PROBE
  return probe[0] + probe[1] * n.y + probe[2] * n.z + probe[3] * n.x + probe[4] * n.x * n.y +
         probe[5] * n.y * n.z + probe[6] * (3.0 * n.z * n.z - 1.0) + probe[7] * n.x * n.z +
         probe[8] * (n.x * n.x - n.y * n.y);
#else
  return ambient.rgb * (1.0 + 0.1 * n.y + 0.1 * dot(n, toSun.xyz));
#endif
}

void main() {
#if SKINNED
  mat3x4 place = places[int(joints.x)] * weights.x + places[int(joints.y)] * weights.y +
                 places[int(joints.z)] * weights.z + places[int(joints.w)] * weights.w;
#else
  mat3x4 place = places[0];
#endif
  // The cofactors keep normals upright on a stretched mesh.
  vec3 a = place[0].xyz, b = place[1].xyz, c = place[2].xyz;
  vec3 n = normalize(normal * mat3(cross(b, c), cross(c, a), cross(a, b)) * dot(a, cross(b, c)));
  vec4 world = vec4(vec4(position, 1.0) * place + n * surface.z, 1.0);
  gl_Position = viewProjection * world;

  vec3 toEye = normalize(eye.xyz - world.xyz * eye.w);
#if TWO_SIDED
  n = dot(n, toEye) < -0.2 ? -n : n;
#endif
  // The ground is seen at a glancing angle everywhere, and must not shine for it.
  float rim = surface.x * smoothstep(0.0, 0.12, 1.0 - n.y) * (0.7 + 0.3 * n.y);
  // Nor do distant hills, whose broad facets would light up whole.
  rim *= 1.0 - smoothstep(14.0, 28.0, gl_Position.w);
  vAngles = vec3(dot(n, toSun.xyz), dot(n, toEye), rim);
  vHalfway = toEye + toSun.xyz;
  vShade = vec4(Ambient(n), dot(fogPlane, world) * switches.y);
  vColor = color * mix(vec4(1.0), vertexColor, switches.x);
  vUv = vec4(uv * uvTransform.xy + uvTransform.zw, lightmapUv * lightmapTransform.xy + lightmapTransform.zw);
  vNormal = n;
})";

// Colours are carried multiplied by their alpha, so glow, emission and fog are scaled by it too.
// For a paint of (1, 0.5, 0) the ambient light is multiplied by (1, 0.8, 0.6), which spares the
// strongest channel. A lightmap replaces that light, and the sun is added to it only with a shadow
// mask. The alpha is cleared for additive surfaces before the fog is mixed in, so fog dims them
// without adding its own colour.
inline constexpr std::string_view kFragment = R"(
uniform sampler2D picture, lightmap, lightDirection, shadowMask;
in vec4 vColor;
in vec3 vAngles;
in vec4 vShade;
in vec4 vUv;
in vec3 vNormal, vHalfway;
out vec4 result;

vec3 Light(vec3 paint, float sunny) {
#if LIGHTMAP
  vec3 light = texture(lightmap, vUv.zw).rgb;
#if DIRECTIONAL
  light *= 0.5 + dot(normalize(vNormal), texture(lightDirection, vUv.zw).xyz - 0.5);
#endif
#if SHADOW_MASK
  light += sunlight.rgb * sunny * texture(shadowMask, vUv.zw).r;
#endif
  return light;
#else
  // Shade deepens a colour instead of greying it.
  vec3 shade = vShade.rgb * (1.0 + 0.4 * (paint - max(paint.r, max(paint.g, paint.b))));
  return mix(shade, sunlight.rgb * (0.89 + 0.16 * vAngles.x), sunny);
#endif
}

void main() {
  vec4 paint = vec4(vColor.rgb, 1.0);
#if TEXTURED
  paint *= texture(picture, vUv.xy, -0.3);
#endif
#if LIT
  float edge = vAngles.z * smoothstep(0.45, 0.75, 1.0 - vAngles.y);
  vec3 glow = rimColor.rgb * edge * (0.45 + paint.rgb * 0.75);
#if GLOSSY
  glow += sunlight.rgb * surface.y * smoothstep(0.94, 0.985, dot(normalize(vNormal), normalize(vHalfway)));
#endif
  paint.rgb = paint.rgb * Light(paint.rgb, smoothstep(-0.04, 0.22, vAngles.x)) + glow * paint.a;
#endif
  paint.rgb += emission.rgb * paint.a;
#if GHOST
  float edge = smoothstep(0.1, 0.85, 1.0 - abs(vAngles.y));
  paint.rgb += 0.45 * edge * edge * paint.a;
  // The middle adds more light than it hides, or it would muddy the colours inside.
  paint *= vec4(vec3(mix(0.4, 1.0, edge)), mix(0.15, 1.0, edge));
#endif
  paint = switches.z > 0.5 ? vec4(paint.rgb, 1.0) : paint * vColor.a;
  paint.a *= switches.w;
  result = vec4(mix(paint.rgb, fogColor.rgb * paint.a, clamp(vShade.a, 0.0, 1.0)), paint.a);
})";

}  // namespace edgewise::mesh_shaders
