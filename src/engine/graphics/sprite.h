#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/raster_cache.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/asset.h"

namespace hedgelight {

class SvgDocument;

/// The edges of a sliced sprite that keep their size, in sprite pixels.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

/// A vector picture from assets/sprites, or one frame (`path#3`) of a strip. It is turned into
/// pixels only when drawn, at the size drawn.
class Sprite {
 public:
  static constexpr AssetKind kAsset{"sprites", ".svg"};
  static constexpr float kPixelsPerUnit = 16;

  /// Throws `std::runtime_error` when `svg` is not a usable picture or has no such frame.
  Sprite(std::string name, std::string_view svg, int frame = 0);

  static std::shared_ptr<Sprite> Load(const AssetFile& file);
  /// A white disc that fades to nothing at its rim: the shape of a glow and of a plain particle.
  static const Sprite& SoftDisc();

  const std::string& name() const { return name_; }
  /// This frame's place in its strip, in sprite pixels.
  const Rect& rect() const { return rect_; }
  /// The frame's size in world units.
  Vector2 size() const { return {rect_.width / kPixelsPerUnit, rect_.height / kPixelsPerUnit}; }
  /// The point that sits on the object's position: 0..1 from the bottom left.
  Vector2 pivot() const { return pivot_; }
  /// The area that the sprite covers at `size` with its pivot on the origin. A negative side
  /// mirrors it.
  Rect AroundPivot(Vector2 size) const {
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  const SpriteBorder& border() const { return border_; }
  /// How many frames the strip has that this sprite is from.
  int frameCount() const { return frameCount_; }

  /// The picture at about `size`, for painters; `now` counts drawn frames. Valid until the next
  /// call.
  const Texture& Rasterised(PixelSize size, std::int64_t now) const;

 private:
  std::string name_;
  std::shared_ptr<const SvgDocument> document_;
  Rect rect_;
  Vector2 pivot_;
  SpriteBorder border_;
  int frame_ = 0;
  int frameCount_ = 1;
  mutable RasterCache rasters_;
};

}  // namespace hedgelight
