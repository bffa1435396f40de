/*
 * Draws a picture into the rectangle of its object. Draw first settles the place and the part of
 * the texture, then colour and shading, and hands both to a Brush: a fan for a radial fill, nine
 * pieces for a stretched picture with borders, otherwise one quad. The borders come from the
 * ImageBorders settings, looked up by the picture's name.
 */
#include "engine/ui/image.h"

#include "engine/scene/register.h"

namespace edgewise {
namespace {

/// Each is named after its picture, which must exist.
struct ImageBorders : std::map<std::string, Margins> {
  ImageBorders() {
    const Document document = ReadSettingsJson("ImageBorders");
    for (const auto& [name, node] : document.Root().Members()) {
      if (!Texture::Exists(std::string(name))) node.Fail("no picture of that name in images/");
      ReadValue(node, (*this)[std::string(name)]);
    }
  }
};

[[maybe_unused]] const bool kAreBordersChecked =
    detail::AddSettingsCheck([] { return std::string("ImageBorders"); }, [] { ImageBorders(); },
                             [] { Engine::Local<ImageBorders>(); });

const Margins* BordersOf(const Texture& sprite) {
  const auto& all = Engine::Local<ImageBorders>();
  const auto found = all.find(sprite.Name());
  return found == all.end() ? nullptr : &found->second;
}

Vec2 PointIn(Rect rect, Vec2 fraction) {
  return rect.min + rect.Size() * fraction;
}

Rect PartOf(Rect rect, Rect fractions) {
  return {PointIn(rect, fractions.min), PointIn(rect, fractions.max)};
}

Rect CenteredPart(Rect rect, Vec2 share) {
  // A share of (0.5, 1) gives 0.25 to 0.75 across and the full height.
  return PartOf(rect, {0.5f - share / 2.f, 0.5f + share / 2.f});
}

/// As fractions of the whole.
Rect FilledPart(ImageFill fill, float amount, bool isReversed) {
  Rect part = kWholeTexture;
  if (fill != ImageFill::Horizontal && fill != ImageFill::Vertical) return part;
  const int axis = fill == ImageFill::Horizontal ? 0 : 1;
  // An amount of 0.3 keeps 0 to 0.3 of the axis, or 0.7 to 1 when reversed.
  isReversed ? part.min[axis] = 1 - amount : part.max[axis] = amount;
  return part;
}

/// One picture on its way into a batch.
struct Brush {
  QuadBatch& batch;
  const Texture* texture;
  Color color;
  QuadShading shading;

  void Plain(Rect place, Rect uv) const {
    // Drops the empty pieces that a border of 0 or a fill of 0 leaves.
    if (place.Size().x > 0 && place.Size().y > 0) batch.Rectangle(texture, place, color, uv, shading);
  }

  /// Borders that do not fit are squeezed.
  void Sliced(Rect place, Margins borders, float scale) const {
    const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
    // Each axis is squeezed on its own: borders of 40 in all on a width of 20 get min(1, 20 / 40)
    // = 0.5 at scale 1. The lower limit of 1 avoids dividing by 0 without borders.
    const Vec2 squeeze = glm::min(Vec2(scale), place.Size() / glm::max(low + high, Vec2(1)));
    const Vec2 edges[] = {place.min, place.min + low * squeeze, place.max - high * squeeze, place.max};
    // Not squeezed, so a narrowed border still shows its whole strip of the texture.
    const Vec2 uvs[] = {Vec2(0), low / texture->NativeSize(), 1.f - high / texture->NativeSize(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        Plain({{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
              {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
      }
    }
  }

  /// A fan in eighths of a turn, so that no triangle cuts a corner.
  void Sector(Rect place, Rect uv, float turns, bool isClockwise) const {
    constexpr float kEighth = 0.125f;
    const auto vertex = [&](Vec2 at) {
      return QuadVertex{Vec3(PointIn(place, at), 0), PointIn(uv, at), color};
    };
    const auto rim = [&](float turn) {
      const Vec2 way(std::sin(2 * kPi * turn) * (isClockwise ? 1 : -1), std::cos(2 * kPi * turn));
      // Dividing by the longer side pushes the point out to the edge of the square. Turn 0 is the
      // middle of the top; an eighth gives (0.5, 0.5) from the centre, exactly the corner.
      return vertex(0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
    };
    // 0.3 turns make three triangles, ending at 0.125, 0.25 and 0.3; 0 turns make none.
    for (float from = 0; from < turns; from += kEighth)
      batch.Triangle(texture, {vertex(Vec2(0.5f)), rim(from), rim(std::min(from + kEighth, turns))}, shading);
  }
};

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->NativeSize());
}

void Image::Draw(QuadBatch& batch, const UiState& state) const {
  Rect place = GetRect().Bounds(), uv = kWholeTexture;
  if (place.Size().x <= 0 || place.Size().y <= 0) return;
  if (sprite && fit != ImageFit::Stretch) {
    // A 100 x 50 picture in a 200 x 200 place has a zoom of (2, 4). KeepAspect shrinks the place
    // to (1, 0.5) of itself, 200 x 100; Cover keeps the place and shows the middle half of the
    // picture's width.
    const Vec2 zoom = place.Size() / sprite->NativeSize();
    if (fit == ImageFit::KeepAspect) place = CenteredPart(place, std::min(zoom.x, zoom.y) / zoom);
    if (fit == ImageFit::Cover) uv = CenteredPart(uv, zoom / std::max(zoom.x, zoom.y));
  }

  const QuadShading solid = grey || state.isGrey ? QuadShading::Grey : QuadShading::Plain;
  const Brush brush{batch, sprite.get(), color.WithAlpha(Clamp01(color.a) * state.alpha),
                    additive ? QuadShading::Additive : solid};
  // Comes before the borders are looked up, so a radial fill ignores them.
  if (fill == ImageFill::Radial) return brush.Sector(place, uv, Clamp01(fillAmount), !fillReversed);
  const Rect part = FilledPart(fill, Clamp01(fillAmount), fillReversed);
  const Margins* borders = sprite && fit == ImageFit::Stretch ? BordersOf(*sprite) : nullptr;
  // The slices are laid out within the filled part, so a half-filled bar keeps both of its end
  // caps.
  if (borders) return brush.Sliced(PartOf(place, part), *borders, borderScale);
  // Cutting the same fractions from both crops the picture instead of squashing it.
  brush.Plain(PartOf(place, part), PartOf(uv, part));
}

EDGEWISE_COMPONENT(Image, SetSprite, SetNativeSize, SetAlpha)

}  // namespace edgewise
