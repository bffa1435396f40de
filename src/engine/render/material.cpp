/*
 * Loads materials from JSON and lets their fields be read and set by property name. Small tables
 * tie each name to a member pointer, one table per value type, and the setters and getters all
 * look names up through Find.
 */
#include "engine/render/material.h"

#include "engine/content/read.h"

namespace edgewise {
namespace {

template <class T>
struct Property {
  std::string_view name;
  T Material::*field;
};

constexpr Property<Color> kColors[] = {
    {"_Color", &Material::color}, {"_EmissionColor", &Material::emission}, {"_Tint", &Material::tint}};
constexpr Property<float> kFloats[] = {{"_Rim", &Material::rim},
                                       {"_Gloss", &Material::gloss},
                                       {"_Inflate", &Material::inflate},
                                       {"_BlendCubemaps", &Material::blendCubemaps}};
constexpr Property<Asset<Texture>> kTextures[] = {{"_MainTex", &Material::texture}};

// Compares names exactly, within one type's table: asking for "_Rim" as a colour is reported as a
// fault. The null result makes setters do nothing and getters return clear, 0 or a null texture.
template <class T, std::size_t N>
T Material::*Find(const Property<T> (&properties)[N], std::string_view name) {
  for (const Property<T>& property : properties) {
    if (property.name == name) return property.field;
  }
  ReportFault("materials have no such property as " + std::string(name));
  return nullptr;
}

}  // namespace

Asset<Material> Material::Load(const std::string& name) {
  return std::make_shared<Material>(ReadAs<Material>(ReadContentJson("materials/" + name + ".json").Root()));
}

void Material::SetColor(std::string_view name, Color value) {
  if (const auto field = Find(kColors, name)) this->*field = value;
}

Color Material::GetColor(std::string_view name) const {
  const auto field = Find(kColors, name);
  return field ? this->*field : kClear;
}

void Material::SetFloat(std::string_view name, float value) {
  if (const auto field = Find(kFloats, name)) this->*field = value;
}

float Material::GetFloat(std::string_view name) const {
  const auto field = Find(kFloats, name);
  return field ? this->*field : 0;
}

void Material::SetTexture(std::string_view name, Asset<Texture> value) {
  if (const auto field = Find(kTextures, name)) this->*field = std::move(value);
}

Asset<Texture> Material::GetTexture(std::string_view name) const {
  const auto field = Find(kTextures, name);
  return field ? this->*field : nullptr;
}

// A node that is not an object goes to the general reading of an asset. An object changes a copy
// of the present material, or a default one if there is none, so others sharing the old material
// keep it unchanged.
void ReadValue(const ContentNode& node, Asset<Material>& material) {
  if (!node.IsObject()) return ReadValue<Material>(node, material);
  material = std::make_shared<Material>(material ? *material : Material{});
  ReadValue(node, *material);
}

}  // namespace edgewise
