#pragma once

#include <memory>
#include <span>

#include "engine/graphics/quad.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"

struct SDL_Renderer;

namespace hedgelight {

class Sprite;
class Texture;

enum class BlendMode { Alpha, Additive };

struct Vertex {
  Vector2 position;  ///< Screen pixels.
  Vector2 uv;        ///< 0..1 from the texture's bottom left.
  Color color{1, 1, 1, 1};
};

/// Batched 2D drawing in screen pixels, with the origin at the bottom left and y up. What is drawn
/// later covers what was drawn earlier. Upright rectangles are snapped to whole pixels, which keeps
/// them crisp; anything turned or skewed is drawn where it falls.
class Painter {
 public:
  /// The whole of a texture or sprite, as the `part` of a call below.
  static constexpr Rect kWhole{0, 0, 1, 1};

  /// Draws with `renderer`, which must outlive the painter.
  explicit Painter(SDL_Renderer& renderer);
  ~Painter();

  int width() const;
  int height() const;

  /// Applies to everything drawn from now on. A frame begins with `Alpha`.
  void SetBlendMode(BlendMode mode);
  /// Confines drawing to `area`, within the clips already pushed, until the matching `PopClip`.
  void PushClip(const Rect& area);
  void PopClip();

  void Clear(Color color);
  void FillRect(const Rect& area, Color color);
  void FillQuad(const Quad& quad, Color color);
  void DrawLine(Vector2 from, Vector2 to, Color color, float thickness = 1);
  /// Three vertices to a triangle. Without a texture they are plainly coloured.
  void DrawTriangles(std::span<const Vertex> vertices, const Texture* texture = nullptr);

  /// `part` is the piece of the picture that fills the area, 0..1 from its bottom left.
  void DrawTexture(const Texture& texture, const Rect& area, Color tint, const Rect& part = kWhole);
  void DrawTexture(const Texture& texture, const Quad& quad, Color tint, const Rect& part = kWhole);
  void DrawSprite(const Sprite& sprite, const Rect& area, Color tint, const Rect& part = kWhole);
  void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint, const Rect& part = kWhole);

  /// Stretches the middle of the sprite and draws its border at `scale` screen pixels to a sprite
  /// pixel, or smaller where the area is too small for that.
  void DrawSliced(const Sprite& sprite, const Rect& area, Color tint, float scale);
  void DrawSliced(const Sprite& sprite, const Quad& quad, Color tint, float scale);
  /// Repeats the sprite. `cells` is the piece of the endless pattern that fills the quad, counted
  /// in sprites.
  void DrawTiled(const Sprite& sprite, const Quad& quad, Color tint, const Rect& cells);

  /// The sprite's pixels, to suit `size` on the screen. Valid until the sprite is next drawn.
  const Texture& Raster(const Sprite& sprite, Vector2 size) const;

  /// For the owner of the renderer, around each frame's drawing.
  void BeginFrame();
  void EndFrame();
  /// What has been drawn so far.
  Texture ReadPixels();

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace hedgelight
