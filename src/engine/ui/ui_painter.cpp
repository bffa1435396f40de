#include "engine/ui/ui_painter.h"

#include "engine/particles/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_element.h"

namespace edgewise {

UiPainter::UiPainter() {
  Graphics::Current().onDrawInterface.Add(this, &UiPainter::Draw);
}

namespace {

bool CoversScreen(const UiNode& node) {
  if (node.state.alpha < 1) return false;
  bool covers = false;
  ForEachRunning<UiElement>(*node.object,
                            [&](const UiElement& element) { covers |= element.CoversScreen(); });
  return covers;
}

/// What lies under the last element that covers the screen is never seen.
std::span<const UiNode> Seen(std::span<const UiNode> nodes) {
  for (std::size_t i = nodes.size(); i-- > 0;) {
    if (!CoversScreen(nodes[i])) continue;
    Graphics::Current().CoverWindow();
    return nodes.subspan(i);
  }
  return nodes;
}

}  // namespace

void UiPainter::Draw(QuadBatch& batch) {
  for (const UiNode& node : Seen(Canvases::Current().InDrawingOrder(Canvases::Poses::Show))) {
    const UiState& state = node.state;
    if (state.clip && (state.clip->Size().x <= 0 || state.clip->Size().y <= 0)) continue;
    if (state.clip) batch.PushClip(*state.clip);
    batch.SetTransform(state.toScreen);
    ForEachRunning<Graphic>(*node.object, [&](const Graphic& graphic) {
      if (graphic.color.a > 0) graphic.Draw(batch, state);
    });
    batch.SetTransform(Mat4(1));
    ForEachRunning<ParticleSystem>(*node.object, [&](const ParticleSystem& particles) {
      particles.AppendToCanvas(batch, state.alpha, state.toScreen);
    });
    if (state.clip) batch.PopClip();
  }
}

}  // namespace edgewise
