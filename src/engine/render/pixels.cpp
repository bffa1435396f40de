#include "engine/render/pixels.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/content/document.h"

namespace edgewise {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::size_t Offset(glm::ivec2 size, int x, int y) {
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) throw std::out_of_range("a pixel outside the picture");
  return 4 * (static_cast<std::size_t>(y) * size.x + x);
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

Pixels::Pixels(glm::ivec2 size, Color fill)
    : size(size), rgba(4 * static_cast<std::size_t>(size.x) * size.y) {
  if (fill == kClear) return;
  const auto bytes = ToBytes(fill);
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = bytes[i % 4];
}

Color Pixels::At(int x, int y) const {
  const std::uint8_t* p = &rgba[Offset(size, x, y)];
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Pixels::Set(int x, int y, Color color) {
  std::ranges::copy(ToBytes(color), &rgba[Offset(size, x, y)]);
}

Pixels DecodeImage(std::string_view bytes, std::string_view name) {
  // Pictures are decoded away from the main thread too, and the image library's loaders keep state of their
  // own.
  static std::mutex oneAtATime;
  const std::lock_guard lock(oneAtATime);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The library knows many more formats, and none of them should see a file from outside.
  const auto load = bytes.starts_with("\xff\xd8") ? IMG_LoadJPG_RW : IMG_LoadPNG_RW;
  Surface surface(stream ? load(stream.get()) : nullptr, SDL_FreeSurface);
  // A large picture's copies add to the peak of memory: one already in this order is not copied, and one
  // that is converted lets go of what was decoded at once.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) throw ContentError(fmt::format("{}: not a whole PNG or JPEG picture", name));
  Pixels pixels({surface->w, surface->h});
  for (int y = 0; y < surface->h; ++y) {
    std::memcpy(&pixels.rgba[Offset(pixels.size, 0, y)],
                static_cast<const char*>(surface->pixels) + y * surface->pitch, 4 * surface->w);
  }
  return pixels;
}

std::string EncodePng(const Pixels& pixels) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.size.x,
                                         pixels.size.y, 32, 4 * pixels.size.x, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
    throw std::runtime_error(fmt::format("cannot encode a picture: {}", SDL_GetError()));
  return bytes;
}

void SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const std::string bytes = EncodePng(pixels);
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
    throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

}  // namespace edgewise
