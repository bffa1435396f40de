#pragma once

#include <filesystem>

#include "bake/model/model.h"

namespace edgewise::bake::model {

/// The bytes of a binary glTF file. glTF is right-handed, so x is mirrored on the way out.
std::string EncodeGlb(const Model& model);
/// Reads back a file that EncodeGlb wrote.
Model ReadGlb(const std::filesystem::path& file);

/// A channel's value in the other of the two spaces.
inline vec4 MirrorValue(vec4 value, Property property) {
  if (property == Property::Scale) return value;
  return value * (property == Property::Position ? vec4(-1, 1, 1, 1) : vec4(1, -1, -1, 1));
}

inline const mat4 kMirrorX = glm::scale(mat4(1), vec3(-1, 1, 1));
inline constexpr const char* kChannelPaths[] = {"translation", "rotation", "scale"};
inline constexpr const char* kUnlitExtension = "KHR_materials_unlit";

}  // namespace edgewise::bake::model
