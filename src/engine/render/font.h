#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace edgewise {

/// A typeface, drawn from distance fields that are made as letters first appear. Lengths are in ems.
class Font {
 public:
  /// How far a field reaches on each side of a letter's edge, which limits an outline's thickness.
  static constexpr float kReach = 0.2f;

  struct Glyph {
    Asset<Texture> field;  ///< Null for a blank.
    Rect place;            ///< From the pen on the baseline.
  };

  /// "ExtraBold" is fonts/ExtraBold.otf.
  static Asset<Font> Load(const std::string& name);
  static Asset<Font> Default() { return LoadAsset<Font>("ExtraBold"); }
  ~Font();

  float CapHeight() const { return capHeight_; }
  float Advance(char32_t letter);
  const Glyph& GlyphOf(char32_t letter);

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);

  std::unique_ptr<Face> face_;
  float capHeight_ = 0;
  std::map<char32_t, float> advances_;
  std::map<char32_t, Glyph> glyphs_;
};

}  // namespace edgewise
