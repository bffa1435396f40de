#pragma once

#include <optional>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/render/texture.h"

namespace edgewise {

/// `Ghost` is a glowing shell, densest at its outline; it is always blended.
enum class Shader { Lit, Unlit, Ghost };
EDGEWISE_ENUM(Shader, Lit, Unlit, Ghost)
enum class Blend { Opaque, Alpha, Additive };
EDGEWISE_ENUM(Blend, Opaque, Alpha, Additive)

/// A sky, and the air and light under it.
struct SkyLook {
  Color zenith = Color::FromBytes(0x3d, 0x9b, 0xf5);
  Color horizon = Color::FromBytes(0xcd, 0xee, 0xff);  ///< Also the fog's colour.
  std::optional<Color> nadir;                          ///< The horizon's colour when left out.
  float horizonHeight = 24;                            ///< Degrees over which the horizon's colour fades.
  Color sun = Color::FromBytes(0xff, 0xf8, 0xdc);
  float sunSize = 5;                ///< Degrees across; 0 for none.
  std::optional<Vec2> sunPosition;  ///< Heading and elevation, when it is not where the light comes from.
  Color clouds = kWhite.WithAlpha(0.9f);  ///< Transparent for none.
  float stars = 0;                        ///< Their brightness.
  float fogStart = 25, fogEnd = 140;
  Color ambient = Color::FromBytes(0xbc, 0xb4, 0xe0);  ///< What the side away from the sun is multiplied by.
  Color rim = Color::FromBytes(0xff, 0xfa, 0xf0);

  EDGEWISE_FIELDS(SkyLook, (), zenith, horizon, nadir, horizonHeight, sun, sunSize, sunPosition, clouds,
                  stars, fogStart, fogEnd, ambient, rim)
};

/// How a surface, or the sky, looks.
struct Material {
  /// "gold" is materials/gold.json.
  static Asset<Material> Load(const std::string& name);

  Shader shader = Shader::Lit;
  Blend blend = Blend::Opaque;
  Color color;             ///< "_Color"
  Asset<Texture> texture;  ///< "_MainTex"
  Vec2 tiling{1}, offset{0};
  bool repeat = false;      ///< Off, the texture's edge goes on for ever.
  Color emission = kBlack;  ///< "_EmissionColor"
  float rim = 0.35f;        ///< "_Rim"
  float gloss = 0;          ///< "_Gloss": the strength of the sun's highlight.
  float inflate = 0;        ///< "_Inflate": moves the surface outward, in world units.
  bool vertexColors = true;
  bool doubleSided = false;
  bool fog = true;
  /// Off, it is drawn after everything else and shows through.
  bool depthTest = true;

  // For a material that serves as the sky.
  SkyLook sky;
  Color tint = kBlack;  ///< "_Tint": light added to `sky`.
  std::optional<SkyLook> secondSky;
  float blendCubemaps = 0;  ///< "_BlendCubemaps": 0 shows `sky`, 1 `secondSky`.

  /// By the names above. An unknown one is a fault.
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTexture(std::string_view name, Asset<Texture> value);
  Asset<Texture> GetTexture(std::string_view name) const;

  bool IsTransparent() const { return blend != Blend::Opaque || shader == Shader::Ghost; }

  EDGEWISE_FIELDS(Material, (), shader, blend, color, texture, tiling, offset, repeat, emission, rim, gloss,
                  inflate, vertexColors, doubleSided, fog, depthTest, sky, tint, secondSky, blendCubemaps)
};

/// A name, null, or fields. Fields change a copy of the material that is there: {"color": "#ff0000"}.
void ReadValue(const ContentNode& node, Asset<Material>& material);

}  // namespace edgewise
