#pragma once

#include "engine/graphics/projection.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace hedgelight {

enum class SpriteDrawMode {
  Simple,  ///< Stretched as a whole.
  Sliced,  ///< The border keeps its size and the middle stretches.
  Tiled,   ///< Repeated from the bottom left, and shifted by the material's texture offset.
};
constexpr std::string_view EnumNames(SpriteDrawMode) { return "Simple Sliced Tiled"; }

/// Draws a sprite in its object's x-y plane, with the sprite's pivot on the object's position.
class SpriteRenderer : public Renderer {
 public:
  Asset<Sprite> sprite;  ///< Optional.
  Color color = Color::white;
  bool flipX = false;  ///< Mirrors about the pivot.
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size;  ///< World units, before the object's scale. Zero for the sprite's own size.
  bool additive = false;

  static void Describe(TypeInfo<SpriteRenderer>& type);

  std::optional<Rect> Prepare(const Projection& view) override;
  void Draw(Painter& painter) override;

 private:
  Vector2 drawnSize() const { return size == Vector2::zero ? sprite->size() : size; }

  PixelAnchor anchor_;
  Quad quad_;
};

}  // namespace hedgelight
