/*
 * Holds the pixel work behind every preview: reading and writing image files, filtered lookup,
 * shrinking, joining and lettering. Pixels are floats in memory and become bytes only on the way
 * in or out through SDL. Some methods check their bounds and others leave that to the caller.
 */
#include "bake/model/preview/picture.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "bake/files.h"

namespace edgewise::bake::model {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Bytes = glm::vec<4, uint8_t>;
constexpr int kLabelPixels = 17;

}  // namespace

Picture Picture::Load(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!loaded) throw BakeError(file.string() + ": " + SDL_GetError());
  // Fixes the byte order to red, green, blue, alpha whatever the file holds. At four bytes a pixel
  // the rows have no padding, so one running pointer can read them all.
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  Picture picture({rgba->w, rgba->h});
  const auto* bytes = static_cast<const Bytes*>(rgba->pixels);
  for (vec4& pixel : picture.pixels) pixel = vec4(*bytes++) / 255.f;
  return picture;
}

void Picture::Save(const std::filesystem::path& file) const {
  std::vector<Bytes> bytes;
  // Adding 0.5 rounds instead of cutting off, so 0.5 becomes 128. Alpha is dropped and the file is
  // opaque.
  for (vec4 pixel : pixels) bytes.emplace_back(clamp(vec3(pixel), 0.f, 1.f) * 255.f + 0.5f, 255);
  // The surface borrows this memory, so the bytes must outlive it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), size.x, size.y, 32, size.x * 4,
                                                           SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // A bare "out.png" has no parent path until it is made absolute.
  create_directories(absolute(file).parent_path());
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw BakeError(file.string() + ": " + SDL_GetError());
}

// Texel centres lie at halves. In a picture 4 wide, u = 0 gives -0.5, an even mix of columns 3 and
// 0; adding the size first keeps the remainder from going negative.
vec4 Picture::Sample(vec2 uv) const {
  const vec2 at = fract(uv) * vec2(size) - 0.5f, blend = fract(at);
  const glm::ivec2 low = (glm::ivec2(floor(at)) + size) % size, high = (low + 1) % size;
  return mix(mix(At(low.x, low.y), At(high.x, low.y), blend.x),
             mix(At(low.x, high.y), At(high.x, high.y), blend.x), blend.y);
}

// The factor must divide both sides exactly, or the last pixels would land outside the smaller
// picture.
Picture Picture::Shrunk(int factor) const {
  Picture small(size / factor, vec4(0));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) small.At(x / factor, y / factor) += At(x, y) / float(factor * factor);
  }
  return small;
}

// Nothing is clipped: the other picture must fit whole at this corner.
void Picture::Paste(const Picture& other, glm::ivec2 corner) {
  for (int y = 0; y < other.size.y; ++y) {
    std::copy_n(&other.At(0, y), other.size.x, &At(corner.x, corner.y + y));
  }
}

void Picture::Write(const std::string& text, glm::ivec2 baseline, vec3 color) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&library);
  // Releases the face along with the library, also when the font cannot be read.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
  if (FT_New_Face(library, LABEL_FONT, 0, &face)) throw BakeError(LABEL_FONT ": cannot be read");
  FT_Set_Pixel_Sizes(face, 0, kLabelPixels);
  for (char letter : text) {
    if (FT_Load_Char(face, letter, FT_LOAD_RENDER)) continue;
    const FT_Bitmap& ink = face->glyph->bitmap;
    for (int i = 0; i < int(ink.rows) * ink.pitch; ++i) {
      const int x = baseline.x + face->glyph->bitmap_left + i % ink.pitch;
      const int y = baseline.y - face->glyph->bitmap_top + i / ink.pitch;
      // Ink beyond the edges is cut off, so long labels do no harm.
      if (x >= 0 && y >= 0 && x < size.x && y < size.y)
        At(x, y) = mix(At(x, y), vec4(color, 1), ink.buffer[i] / 255.f);
    }
    // FreeType counts advances in 64ths of a pixel: 640 moves on by 10.
    baseline.x += int(face->glyph->advance.x / 64);
  }
}

}  // namespace edgewise::bake::model
