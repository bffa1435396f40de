#include "core/helpers/texture_ext.h"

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

}  // namespace

Asset<Texture> ToTexture(const Texture& rt) {
  return Texture::FromPixels(rt.ReadPixels());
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
