/*
 * Registers renderers with Graphics while they are enabled, and resolves which material each one
 * draws with.
 */
#include "engine/graphics/renderer.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void Renderer::Describe(TypeInfo<Renderer>& type) {
  type.Field("sortingOrder", &Renderer::sortingOrder)
      .Field("maskInteraction", &Renderer::maskInteraction)
      .Field("material", &Renderer::material);
}

std::span<Material> Renderer::materials() {
  if (!ownMaterial_ || copiedFrom_ != material) {
    // This must come before copiedFrom_ is updated: while that still differs, materialInUse passes
    // over the outdated copy and gives the shared or plain material.
    ownMaterial_ = materialInUse();
    copiedFrom_ = material;
  }
  return {&*ownMaterial_, 1};
}

const Material& Renderer::materialInUse() const {
  static const Material plain;
  if (ownMaterial_ && copiedFrom_ == material) return *ownMaterial_;
  return material ? *material : plain;
}

void Renderer::OnEnable() { Graphics::Get().Add(*this); }
void Renderer::OnDisable() { Graphics::Get().Remove(*this); }

}  // namespace hedgelight
