#include "engine/ui/ui_painter.h"

#include "engine/particles/particle_system.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"

namespace edgewise {

UiPainter::UiPainter() {
  Graphics::Current().onDrawInterface.Add(this, &UiPainter::Draw);
}

void UiPainter::Draw(QuadBatch& batch) {
  for (const UiNode& node : Canvases::Current().InDrawingOrder(Canvases::Poses::Show)) {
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
