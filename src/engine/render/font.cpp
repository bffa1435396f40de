/*
 * Opens OpenType fonts through FreeType and turns each letter into a distance field when it is
 * first asked for. Load checks the bytes, opens the face and hands it to the Font, which owns it
 * from then on. GlyphOf loads a letter into the face's one glyph slot, and MakeGlyph must use it
 * up before the next load overwrites it. Both the traced outline and the rendered bitmap go into
 * the field.
 */
#include "engine/render/font.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/render/distance_field.h"

namespace edgewise {
namespace {

constexpr int kPixelsPerEm = 70;
// 0.2 em at 70 pixels per em is 14 pixels.
constexpr int kSpread = static_cast<int>(Font::kReach * kPixelsPerEm);
static_assert(kSpread == Font::kReach * kPixelsPerEm, "a field must reach a whole number of pixels");

/// The library passes over tables that lie beyond the end of the file.
bool HasAllTables(std::string_view bytes) {
  constexpr std::size_t kCountOffset = 4, kFirstEntry = 12, kEntrySize = 16, kStartField = 8,
                        kLengthField = 12;
  // Numbers are big-endian. Going through an unsigned byte keeps values above 127 from turning
  // negative: 0x01 0x80 reads as 256 + 128 = 384.
  const auto number = [&](std::size_t offset, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
  };
  if (bytes.size() < kFirstEntry) return false;
  // The directory has 16 bytes for each table after the first 12, so ten tables end it at byte
  // 172. It must fit in the file itself before its entries are read.
  const std::size_t end = kFirstEntry + number(kCountOffset, 2) * kEntrySize;
  if (end > bytes.size()) return false;
  for (std::size_t entry = kFirstEntry; entry < end; entry += kEntrySize) {
    if (number(entry + kStartField, 4) + number(entry + kLengthField, 4) > bytes.size()) return false;
  }
  return true;
}

/// Follows a letter's curves with short straight pieces, in pixels, y up.
class OutlineTracer {
 public:
  static std::vector<Segment> Trace(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // Each step returns 0, since any other value would make FreeType stop in the middle of the
    // outline.
    constexpr FT_Outline_Funcs kSteps{
        [](Point to, void* self) { return static_cast<OutlineTracer*>(self)->Move(to); },
        [](Point to, void* self) { return static_cast<OutlineTracer*>(self)->Draw(to); },
        [](Point a, Point to, void* self) { return static_cast<OutlineTracer*>(self)->Draw(a, to); },
        [](Point a, Point b, Point to, void* self) {
          return static_cast<OutlineTracer*>(self)->Draw(a, b, to);
        }};
    OutlineTracer tracer;
    FT_Outline_Decompose(&outline, &kSteps, &tracer);
    return std::move(tracer.segments_);
  }

 private:
  static constexpr int kPiecesPerCurve = 8;

  // FreeType gives scaled outlines in 64ths of a pixel: 96 is 1.5 pixels.
  static Vec2 InPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.f; }

  // Starts a new contour without a segment. FreeType closes each contour with a line of its own
  // where needed.
  int Move(const FT_Vector* to) {
    pen_ = InPixels(to);
    return 0;
  }

  /// A Bezier curve of any degree from the pen.
  int Draw(auto... points) {
    const std::array controls{pen_, InPixels(points)...};
    const int pieces = controls.size() > 2 ? kPiecesPerCurve : 1;
    for (int piece = 1; piece <= pieces; ++piece) {
      auto blend = controls;
      // De Casteljau's scheme: each pass mixes neighbors and leaves one point fewer, until
      // blend[0] lies on the curve. Halfway along, 0, 4, 4 becomes 2, 4 and then 3.
      for (std::size_t count = blend.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i)
          blend[i] = Lerp(blend[i], blend[i + 1], float(piece) / pieces);
      }
      // Braces evaluate from left to right, so the segment starts at the old pen and the pen is
      // already at its end for the next piece.
      segments_.push_back({std::exchange(pen_, blend[0]), blend[0]});
    }
    return 0;
  }

  Vec2 pen_{0};
  std::vector<Segment> segments_;
};

/// With room for the field all round.
Pixels ToPixels(const FT_Bitmap& bitmap) {
  // The spread is added on both sides: with 14 pixels of it, a bitmap of 30 by 50 gets a field of
  // 58 by 78.
  Pixels pixels(glm::ivec2(bitmap.width, bitmap.rows) + 2 * kSpread);
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    for (unsigned x = 0; x < bitmap.width; ++x)
      pixels.rgba[4 * ((y + kSpread) * pixels.size.x + x + kSpread) + 3] =
          bitmap.buffer[y * bitmap.pitch + x];
  }
  return pixels;
}

// The library can make fields too, but takes 3 ms for each letter, which would show as a stutter.
Font::Glyph MakeGlyph(FT_GlyphSlot slot) {
  // Traced before rendering, which turns the slot's outline into a bitmap.
  std::vector<Segment> outline = OutlineTracer::Trace(slot->outline);
  // A space has no segments, so it ends here as a glyph with a null field.
  if (outline.empty() || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  Pixels field = ToPixels(slot->bitmap);
  // Outlines have y up from the baseline, but the field's rows run down from its top. With a
  // bitmap_left of 3 and a bitmap_top of 50, topLeft is (-11, 64), and the outline's point (3, 50)
  // lands on (14, 14), just inside the margin. The size is copied here because the field is moved
  // away at the end.
  const Vec2 topLeft(slot->bitmap_left - kSpread, slot->bitmap_top + kSpread), flip(1, -1), size = field.size;
  for (Segment& segment : outline) segment = {(segment.from - topLeft) * flip, (segment.to - topLeft) * flip};
  MakeDistanceField(field, outline, kSpread);
  const Vec2 corner = (topLeft - Vec2(0, size.y)) / float(kPixelsPerEm);
  return {Texture::FromPixels(std::move(field)), {corner, corner + size / float(kPixelsPerEm)}};
}

}  // namespace

struct Font::Face {
  // Closes the face along with the library. This runs before the members are destroyed, so the
  // bytes are still there.
  ~Face() { FT_Done_FreeType(library); }

  /// In ems; zero when the letter cannot be read.
  float Measure(char32_t letter, FT_Pos FT_Glyph_Metrics::*metric) const {
    // Without scaling, metrics come in the font's own units: 700 in a font of 1000 units per em is
    // 0.7.
    if (FT_Load_Char(face, letter, FT_LOAD_NO_SCALE) != 0) return 0;
    return static_cast<float>(face->glyph->metrics.*metric) / face->units_per_EM;
  }

  // FreeType reads the font from here without a copy, so this must stay unchanged for as long as
  // the face is open.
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
  // The order matters: each step needs the ones before it. If one fails, the unique_ptr destroys
  // the Face and with it whatever was opened.
  if (!HasAllTables(face->bytes) || FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Memory_Face(face->library, data, face->bytes.size(), 0, &face->face) != 0 ||
      !FT_IS_SCALABLE(face->face) || FT_Set_Pixel_Sizes(face->face, 0, kPixelsPerEm) != 0) {
    throw ContentError(path + ": not a whole OpenType font");
  }
  return Asset<Font>(new Font(std::move(face)));
}

float Font::Advance(char32_t letter) {
  const auto [entry, isNew] = advances_.try_emplace(letter);
  // A letter that cannot be read is stored as 0 and not tried again.
  if (isNew) entry->second = face_->Measure(letter, &FT_Glyph_Metrics::horiAdvance);
  return entry->second;
}

const Font::Glyph& Font::GlyphOf(char32_t letter) {
  // A map's entries stay where they are as others are added, so the returned reference holds for
  // the life of the Font. A letter that fails to load stays a blank.
  const auto [entry, isNew] = glyphs_.try_emplace(letter);
  if (isNew && FT_Load_Char(face_->face, letter, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0)
    entry->second = MakeGlyph(face_->face->glyph);
  return entry->second;
}

}  // namespace edgewise
