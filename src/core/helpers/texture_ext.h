#pragma once

#include "engine/render/texture.h"

/// Copies of render targets, and pictures in the data folder. File names start with "/".
namespace edgewise::Texture2DExt {

/// What was drawn into the target last, as a texture of its own. Textures have one format: RGBA bytes.
Asset<Texture> ToTexture(const Texture& rt);
const Asset<Texture>& Apply(const Texture& rt, const Asset<Texture>& tex);
/// As PNG. Throws platform::StorageError, also for a name that leads out of the folder.
void WriteToFile(const Texture& texture, std::string_view filename);
/// PNG or JPEG. Throws std::runtime_error when it is missing or is neither.
Asset<Texture> ReadFromFile(std::string_view filename);

}  // namespace edgewise::Texture2DExt
