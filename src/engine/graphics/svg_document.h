#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/math/rect.h"

namespace hedgelight {

/// The text of an SVG file, with its root element taken apart so that any piece of the picture can
/// be rasterised at any size.
class SvgDocument {
 public:
  /// Throws `std::runtime_error` unless the text is a well-nested `<svg>` element with a size.
  explicit SvgDocument(std::string_view text);

  Vector2 size() const { return size_; }

  /// A root attribute as exactly as many numbers as `fallback` has, or `fallback` if it is absent.
  /// Throws `std::runtime_error` if it holds anything else.
  std::vector<float> Numbers(const std::string& attribute, std::vector<float> fallback) const;

  /// Stretches one of `frameCount` equal columns of the picture over the given size.
  Texture Rasterise(int frame, int frameCount, int width, int height) const;

 private:
  void ReadAttributes(std::string_view tag);

  std::map<std::string, std::string> attributes_;
  std::string body_;  ///< Everything after the root's opening tag.
  Vector2 size_;
  Rect viewBox_;
};

}  // namespace hedgelight
