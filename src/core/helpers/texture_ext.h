#pragma once

#include "engine/render/texture.h"

/// Copies of render targets, and pictures in the data folder. File names start with "/".
namespace edgewise::Texture2DExt {

/// The channels that a copy keeps. Every texture holds RGBA bytes, so a narrower copy reads as a picture
/// of that format would: opaque without alpha, white where there is alpha alone.
enum class TextureFormat { RGBA32, RGB24, Alpha8 };
/// How a copy is made. A texture made from pixels always gets its smaller levels when it is drawn, so the
/// two give the same texture.
enum class TextureCreationFlags { None, MipChain };

/// What was drawn into the target last, as a texture of its own, with every channel.
Asset<Texture> ToTexture(const Texture& rt);
Asset<Texture> ToTexture(const Texture& rt, TextureFormat format, TextureCreationFlags flags);
const Asset<Texture>& Apply(const Texture& rt, const Asset<Texture>& tex);
/// As PNG. Throws platform::StorageError, also for a name that leads out of the folder.
void WriteToFile(const Texture& texture, std::string_view filename);
/// PNG or JPEG. Throws std::runtime_error when it is missing or is neither.
Asset<Texture> ReadFromFile(std::string_view filename);

}  // namespace edgewise::Texture2DExt
