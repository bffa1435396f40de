#include "core/helpers/texture_ext.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/platform.h"

namespace edgewise::Texture2DExt {
namespace {

platform::Files& DataFolder() {
  return *Engine::Current().Platform().files;
}

std::string_view Relative(std::string_view filename) {
  return filename.substr(filename.starts_with('/'));
}

/// Gives the channels that `format` lacks the values that a picture of it reads with.
void Narrow(Pixels& pixels, TextureFormat format) {
  constexpr std::uint8_t kFull = 255;
  constexpr std::size_t kAlpha = 3;
  for (std::size_t at = 0; at < pixels.rgba.size(); at += 4) {
    if (format == TextureFormat::RGB24) pixels.rgba[at + kAlpha] = kFull;
    if (format == TextureFormat::Alpha8) std::fill_n(pixels.rgba.begin() + at, kAlpha, kFull);
  }
}

}  // namespace

Asset<Texture> ToTexture(const Texture& rt) {
  return Texture::FromPixels(rt.ReadPixels());
}

Asset<Texture> ToTexture(const Texture& rt, TextureFormat format, TextureCreationFlags /*flags*/) {
  Pixels pixels = rt.ReadPixels();
  Narrow(pixels, format);
  return Texture::FromPixels(std::move(pixels));
}

const Asset<Texture>& Apply(const Texture& rt, const Asset<Texture>& tex) {
  tex->SetPixels(rt.ReadPixels());
  return tex;
}

void WriteToFile(const Texture& texture, std::string_view filename) {
  DataFolder().Replace(Relative(filename), EncodePng(texture.ReadPixels()));
}

Asset<Texture> ReadFromFile(std::string_view filename) {
  const auto bytes = DataFolder().Read(Relative(filename));
  if (!bytes) throw platform::StorageError(std::string(filename) + " was not found in the data folder.");
  try {
    return Texture::FromPixels(DecodeImage(*bytes, filename), std::string(filename));
  } catch (const ContentError& error) {
    // The player's files are not the game's content: a bad one must not end the run.
    throw platform::StorageError(error.what());
  }
}

}  // namespace edgewise::Texture2DExt
