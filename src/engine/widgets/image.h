#pragma once

#include "engine/scene/asset.h"
#include "engine/widgets/graphic.h"

namespace hedgelight {

class Sprite;

/// The way an image grows as its fill amount rises.
enum class FillMethod { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

constexpr std::string_view EnumNames(FillMethod) {
  return "none right left up down clockwise anticlockwise";
}

/// A sprite stretched over the rectangle, or a plain rectangle without one. A sprite with a border
/// is sliced: the border keeps its size, at one canvas unit to a sprite pixel.
class Image : public Graphic {
 public:
  Asset<Sprite> sprite;
  FillMethod fill = FillMethod::None;  ///< The round ones start from the top.
  bool preserveAspect = false;
  bool sliced = true;  ///< Off, a border stretches with the rest.
  float borderScale = 1;
  Asset<Sprite> overrideSprite;  ///< Shown in place of `sprite`. A `StateLook` sets it.

  static void Describe(TypeInfo<Image>& type);

  float fillAmount() const { return fillAmount_; }
  /// Clamps to 0..1, and takes what is not a number for 0.
  void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Mathf::Min(amount, 1.0f) : 0; }

  void Draw(Painter& painter, const Surroundings& surroundings) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace hedgelight
