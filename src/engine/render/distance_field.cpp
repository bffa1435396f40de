/*
 * Writes into alpha how far each pixel's centre lies from the nearest segment, capped at `reach`,
 * with the old alpha choosing the side.
 */
#include "engine/render/distance_field.h"

namespace edgewise {

void MakeDistanceField(Pixels& shape, std::span<const Segment> outline, float reach) {
  std::vector<float> squares(shape.size.x * shape.size.y, reach * reach);
  for (const auto [from, to] : outline) {
    // A segment without length would divide by zero in perLength.
    if (from == to) continue;
    const Vec2 along = to - from, perLength = along / glm::dot(along, along);
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to) - reach), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to) + reach), shape.size - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 offset = Vec2(x, y) + 0.5f - from;
        const Vec2 gap = offset - along * Clamp01(glm::dot(offset, perLength));
        float& square = squares[y * shape.size.x + x];
        square = std::min(square, glm::dot(gap, gap));
      }
    }
  }
  for (std::size_t i = 0; i < squares.size(); ++i) {
    std::uint8_t& alpha = shape.rgba[4 * i + 3];
    // With a reach of 4, a filled pixel 2 away gets 128 + 63.75, cut to 191; an empty one gets 64.
    alpha =
        static_cast<std::uint8_t>(128 + (alpha >= 128 ? 127.5f : -127.5f) * std::sqrt(squares[i]) / reach);
  }
}

}  // namespace edgewise
