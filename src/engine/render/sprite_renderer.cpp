/*
 * Draws a picture as one quad centred on its object, with the same rectangle and facing for the
 * box as for the drawing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_pass.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(SpriteRenderer)

Rect SpriteRenderer::LocalRect() const {
  // The fallback is worked out even when size is set, so sprite must not be null here.
  const Vec2 half = size.value_or(sprite->NativeSize() / kInterfaceUnitsPerWorldUnit) / 2.f;
  return {-half, half};
}

Bounds SpriteRenderer::WorldBounds() const {
  return sprite ? PlaneBounds(LocalRect(), faceCamera) : Bounds{};
}

void SpriteRenderer::Draw(RenderPass& pass) const {
  QuadBatch& quads = Quads(pass);
  quads.SetTransform(PlaneMatrix(pass, faceCamera));
  quads.Rectangle(sprite.get(), LocalRect(), color * SharedMaterial().color, kWholeTexture,
                  MaterialShading());
}

}  // namespace edgewise
