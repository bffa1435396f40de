#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

namespace edgewise {
namespace {

constexpr int kPixelsPerEm = 70;
constexpr FT_Int kSpread = static_cast<FT_Int>(Font::kReach * kPixelsPerEm + 0.5f);

/// The library passes over tables that lie beyond the end of the file.
bool HasAllTables(std::string_view bytes) {
  constexpr std::size_t kCountOffset = 4, kFirstEntry = 12, kEntrySize = 16, kStartField = 8,
                        kLengthField = 12;
  const auto number = [&](std::size_t offset, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  };
  if (bytes.size() < kFirstEntry) return false;
  const std::size_t end = kFirstEntry + number(kCountOffset, 2) * kEntrySize;
  if (end > bytes.size()) return false;
  for (std::size_t entry = kFirstEntry; entry < end; entry += kEntrySize) {
    if (number(entry + kStartField, 4) + number(entry + kLengthField, 4) > bytes.size()) return false;
  }
  return true;
}

Pixels ToPixels(const FT_Bitmap& field) {
  Pixels pixels(glm::ivec2(field.width, field.rows));
  for (unsigned y = 0; y < field.rows; ++y) {
    for (unsigned x = 0; x < field.width; ++x)
      pixels.rgba[4 * (y * field.width + x) + 3] = field.buffer[y * field.pitch + x];
  }
  return pixels;
}

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }

  /// In ems; zero when the letter cannot be read.
  float Measure(char32_t letter, FT_Pos FT_Glyph_Metrics::*metric) const {
    if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) != 0) return 0;
    return static_cast<float>(face->glyph->metrics.*metric) / face->units_per_EM;
  }

  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

Font::Font(std::unique_ptr<Face> face)
    : face_(std::move(face)), capHeight_(face_->Measure('H', &FT_Glyph_Metrics::horiBearingY)) {}

Font::~Font() = default;

Asset<Font> Font::Load(const std::string& name) {
  const std::string path = "fonts/" + name + ".otf";
  auto face = std::make_unique<Face>();
  face->bytes = ReadContentBytes(path);
  const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
  if (!HasAllTables(face->bytes) || FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Memory_Face(face->library, data, face->bytes.size(), 0, &face->face) != 0 ||
      !FT_IS_SCALABLE(face->face) || FT_Set_Pixel_Sizes(face->face, 0, kPixelsPerEm) != 0) {
    throw ContentError(path + ": not a whole OpenType font");
  }
  FT_Property_Set(face->library, "bsdf", "spread", &kSpread);
  return Asset<Font>(new Font(std::move(face)));
}

float Font::Advance(char32_t letter) {
  const auto [entry, isNew] = advances_.try_emplace(letter);
  if (isNew) entry->second = face_->Measure(letter, &FT_Glyph_Metrics::horiAdvance);
  return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t letter) {
  const auto [entry, isNew] = glyphs_.try_emplace(letter);
  if (!isNew) return entry->second;
  const FT_GlyphSlot slot = face_->face->glyph;
  // A field made from the rendered letter takes a fraction of the time of one made from its curves.
  if (FT_Load_Char(face_->face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
      slot->bitmap.width == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
    return entry->second;
  }
  const Vec2 size(slot->bitmap.width, slot->bitmap.rows),
      corner(slot->bitmap_left, slot->bitmap_top - size.y);
  const float em = kPixelsPerEm;
  return entry->second = {Texture::FromPixels(ToPixels(slot->bitmap)), {corner / em, (corner + size) / em}};
}

}  // namespace edgewise
