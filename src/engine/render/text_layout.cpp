/*
 * Turns UTF-8 text into placed letters and draws them from distance fields. The constructor
 * decodes letters and colour tags, finds a font size, breaks the lines at that size and gives each
 * letter its pen position. Breaking works in ems, so the box's width in ems changes with the size
 * and each size tried needs its own breaking. Drawing only reads the finished layout and paints
 * shadow, outline and fill over one another.
 */
#include "engine/render/text_layout.h"

#include <bit>
#include <limits>

namespace edgewise {
namespace {

using Letter = TextLayout::Letter;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kThickestOutline = 0.9f * Font::kReach;
constexpr int kShrinkSteps = 12;

/// Takes one letter off the front. Bytes that are not UTF-8 become question marks.
char32_t TakeLetter(std::string_view& text) {
  const auto first = static_cast<std::uint8_t>(text.front());
  // The leading one bits give the sequence's length: 0xC3 starts with two, so one more byte
  // follows. A single one marks a continuation byte that has no start.
  const int length = std::countl_one(first);
  text.remove_prefix(1);
  if (length == 0) return first;
  if (length == 1 || length > 4) return '?';
  char32_t code = first & (0x7f >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The byte that breaks the sequence is not taken, so it is read again as a letter of its own.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return '?';
    // Each further byte adds six bits: 0xC3 0xA9 gives 3, then 3 * 64 + 41 = 233.
    code = code << 6 | (text.front() & 0x3f);
  }
  return code;
}

/// Takes a colour tag off the front, if there is one.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  if (text.starts_with(kClose)) {
    // A closing tag without an opening one still vanishes from the text.
    if (!colors.empty()) colors.pop_back();
  } else {
    if (!text.starts_with(kOpen) || text.find('>') == text.npos) return false;
    const auto color = Color::Parse(text.substr(kOpen.size(), text.find('>') - kOpen.size()));
    // A tag whose colour can't be parsed is shown as ordinary letters.
    if (!color) return false;
    colors.push_back(*color);
  }
  text.remove_prefix(text.find('>') + 1);
  return true;
}

std::vector<Letter> ReadLetters(std::string_view text, bool readsTags) {
  std::vector<Letter> letters;
  letters.reserve(text.size());
  std::vector<Color> colors;
  while (!text.empty()) {
    if (readsTags && TakeTag(text, colors)) continue;
    const char32_t code = TakeLetter(text);
    // Dropped so that a Windows line end counts as one break.
    if (code == '\r') continue;
    letters.push_back({code == '\t' ? U' ' : code});
    if (!colors.empty()) letters.back().color = colors.back();
  }
  return letters;
}

}  // namespace

std::vector<char32_t> LettersIn(std::string_view text, const TextFormat& format) {
  std::vector<char32_t> codes;
  for (const Letter& letter : ReadLetters(text, format.richText)) codes.push_back(letter.code);
  return codes;
}

namespace {

/// Breaks letters into lines. All lengths are in ems.
class Typesetter {
 public:
  // The letters from begin up to, but not including, end; the width leaves out the spacing after
  // the last one.
  struct Line {
    std::size_t begin, end;
    float width;
  };

  Typesetter(const std::vector<Letter>& letters, Font& font, const TextFormat& format)
      : letters_(letters), font_(font), format_(format) {}

  float Advance(std::size_t letter) const {
    return font_.Advance(letters_[letter].code) + format_.letterSpacing;
  }
  const std::vector<Line>& Lines() const { return lines_; }
  Vec2 Size() const { return size_; }

  /// A word that is too long stays whole while shrinking may still make room for it.
  void Break(float width, bool splitsWords) {
    lines_.clear();
    size_ = Vec2(0);
    for (std::size_t begin = 0; begin < letters_.size();) {
      const std::size_t end = LineEnd(begin, format_.wrap ? width : kNoLimit, splitsWords);
      AddLine(begin, end);
      // Skips the one blank or newline that ended the line; a split word has none to skip. A
      // newline at the very end of the text adds no empty line.
      begin = end + (end < letters_.size() && IsBreak(end));
    }
  }

 private:
  bool IsBreak(std::size_t letter) const {
    return letters_[letter].code == ' ' || letters_[letter].code == '\n';
  }

  std::size_t LineEnd(std::size_t begin, float width, bool splitsWords) const {
    // Equal to begin as long as no usable blank has been found, so a line never breaks at its own
    // first letter.
    std::size_t lastBlank = begin;
    float pen = 0;
    for (std::size_t i = begin; i < letters_.size(); ++i) {
      if (letters_[i].code == '\n') return i;
      if (IsBreak(i)) lastBlank = i;
      pen += Advance(i);
      // Blanks may hang over the edge, and the spacing after the last letter doesn't count.
      if (IsBreak(i) || pen - format_.letterSpacing <= width) continue;
      if (lastBlank > begin) return lastBlank;
      // Asking for i > begin puts at least one letter on each line, so Break always moves on,
      // however narrow the box.
      if (splitsWords && i > begin) return i;
    }
    return letters_.size();
  }

  void AddLine(std::size_t begin, std::size_t end) {
    float width = end > begin ? -format_.letterSpacing : 0;
    for (std::size_t i = begin; i < end; ++i) width += Advance(i);
    // Counted before the line is added: the first takes one em and each later one lineSpacing, so
    // three lines at 1.1 are 3.2 ems high.
    size_ = {std::max(size_.x, width), 1 + lines_.size() * format_.lineSpacing};
    lines_.push_back({begin, end, width});
  }

  const std::vector<Letter>& letters_;
  Font& font_;
  const TextFormat& format_;
  std::vector<Line> lines_;
  Vec2 size_{0};
};

float FittingSize(Typesetter& setter, const TextFormat& format, Vec2 room) {
  const auto fits = [&](float size) {
    // A room 400 wide holds 10 ems at size 40 and 20 at size 20. Words are not split, so one that
    // is too wide makes the size fail.
    setter.Break(room.x / size, false);
    return setter.Size().x <= room.x / size && setter.Size().y <= room.y / size;
  };
  if (!format.shrinkToFit || fits(format.size)) return format.size;
  float small = std::min(format.minSize, format.size), large = format.size;
  // Twelve halvings narrow a range of 40 to about 0.01. If no size tried fits, the smallest is
  // returned all the same.
  for (int step = 0; step < kShrinkSteps; ++step) {
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  return small;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Rect box)
    : font_(format.font ? format.font : Font::Default()), letters_(ReadLetters(text, format.richText)) {
  const Vec2 room(box.Size().x > 0 ? box.Size().x : kNoLimit, box.Size().y > 0 ? box.Size().y : kNoLimit);
  Typesetter setter(letters_, *font_, format);
  fontSize_ = FittingSize(setter, format, room);
  // Needed even after a search, whose last try may have left the lines of another size.
  setter.Break(room.x / fontSize_, true);
  lineCount_ = static_cast<int>(setter.Lines().size());

  // The share of the box, and of the text, that lies before the anchor: 0, 0.5 or 1. As y points
  // up, Top becomes 1.
  const Vec2 side(static_cast<int>(format.align) / 2.f, 1 - static_cast<int>(format.verticalAlign) / 2.f);
  const Vec2 anchor = box.min + box.Size() * side, size = setter.Size() * fontSize_;
  extent_ = {anchor - size * side, anchor + size * (1.f - side)};

  // With capitals 0.7 em high the baseline is 0.85 em below the top, which leaves 0.15 above and
  // below them.
  float baseline = extent_.max.y - (1 + font_->CapHeight()) / 2 * fontSize_;
  for (const auto& line : setter.Lines()) {
    float pen = anchor.x - line.width * fontSize_ * side.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      letters_[i].pen = {pen, baseline};
      pen += setter.Advance(i) * fontSize_;
    }
    baseline -= format.lineSpacing * fontSize_;
  }
  // Only now, since the lines hold indices into the letters and blanks had to move the pen.
  std::erase_if(letters_, [](const Letter& letter) { return letter.code <= ' '; });
}

void TextLayout::Draw(QuadBatch& batch, const TextPaint& paint) const {
  // The layers behind show through a fading letter, so they fade sooner.
  const Color fade = kWhite.WithAlpha(paint.color.a * paint.color.a);
  const float outline = std::clamp(paint.outline, 0.f, kThickestOutline);
  // The shadow grows by the outline's width too, so it matches the outlined letter.
  if (paint.shadow != Vec2(0)) DrawLayer(batch, paint.shadowColor * fade, outline, paint.shadow, false);
  if (outline > 0) DrawLayer(batch, paint.outlineColor * fade, outline, Vec2(0), false);
  DrawLayer(batch, paint.color, 0, Vec2(0), true);
}

void TextLayout::DrawLayer(QuadBatch& batch, Color color, float growth, Vec2 offset, bool usesTags) const {
  // Without growth the edge is at 0.5, the letter's own contour; the thickest outline lowers it to
  // 0.05.
  const float edge = 0.5f - 0.5f * growth / Font::kReach;
  for (const Letter& letter : letters_) {
    const Font::Glyph& glyph = font_->GlyphOf(letter.code);
    if (!glyph.field) continue;
    const Rect place{letter.pen + (glyph.place.min + offset) * fontSize_,
                     letter.pen + (glyph.place.max + offset) * fontSize_};
    // A tag replaces the fill's colour, but the paint's alpha still fades it.
    const bool isTagged = usesTags && letter.color;
    batch.DistanceField(*glyph.field, place, isTagged ? *letter.color * kWhite.WithAlpha(color.a) : color,
                        edge);
  }
}

}  // namespace edgewise
