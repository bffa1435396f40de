/*
 * Keeps enabled renderers listed with the current Graphics and gives derived kinds what a flat
 * quad needs: the batch and shading its material asks for, a placing matrix and a matching box.
 */
#include "engine/render/renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/render_pass.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(Renderer)

const Material& Renderer::SharedMaterial() const {
  static const Material kPlain;
  return material ? *material : kPlain;
}

Material& Renderer::OwnMaterial() {
  // The count is zero for a null material and above one for a shared one; either way a fresh copy
  // replaces it.
  if (material.use_count() != 1) material = std::make_shared<Material>(SharedMaterial());
  return *material;
}

void Renderer::OnEnable() {
  Graphics::Current().renderers_.Add(*this);
}

void Renderer::OnDisable() {
  Graphics::Current().renderers_.Remove(*this);
}

QuadBatch& Renderer::Quads(RenderPass& pass) const {
  return pass.Quads(SharedMaterial().depthTest);
}

QuadShading Renderer::MaterialShading() const {
  return SharedMaterial().blend == Blend::Additive ? QuadShading::Additive : QuadShading::Plain;
}

Mat4 Renderer::PlaneMatrix(const RenderPass& pass, bool facesCamera) const {
  if (!facesCamera) return Object().WorldMatrix();
  const View& view = pass.GetView();
  const Vec3 scale = glm::abs(Object().WorldScale());
  // Scale loses its sign here, so a mirrored object still reads the right way round.
  return {Vec4(view.right * scale.x, 0), Vec4(view.up * scale.y, 0), Vec4(view.forward, 0),
          Vec4(Object().Position(), 1)};
}

Bounds Renderer::PlaneBounds(Rect local, bool facesCamera) const {
  if (!facesCamera) return Bounds{{local.min, 0}, {local.max, 0}}.Transformed(Object().WorldMatrix());
  // The quad may turn any way, so the farthest corner sets the box: half sides of 3 and 4 give 5,
  // hence 10 along each axis.
  const Vec2 corner = glm::max(glm::abs(local.min), glm::abs(local.max)) * Vec2(Object().WorldScale());
  return Bounds::Around(Object().Position(), Vec3(2 * glm::length(corner)));
}

}  // namespace edgewise
