#pragma once

#include <optional>
#include <span>

#include "engine/graphics/material.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Painter;
struct Projection;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
constexpr std::string_view EnumNames(MaskInteraction) {
  return "None VisibleInsideMask VisibleOutsideMask";
}

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
 public:
  /// Higher orders are drawn on top. Among equals the nearer is, then the one enabled later.
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  Asset<Material> material;  ///< Optional, and shared with whatever else uses it.

  static void Describe(TypeInfo<Renderer>& type);

  /// This renderer's own copy of its material, to change as it likes: a list of one. The copy is
  /// made on first use, and again once `material` has been replaced.
  std::span<Material> materials();

  /// Gets ready to be drawn through `view`, and returns the part of the screen that it may cover;
  /// nothing if it cannot be seen.
  virtual std::optional<Rect> Prepare(const Projection& view) = 0;
  /// Follows `Prepare`; a masked renderer is drawn once for each piece that shows.
  virtual void Draw(Painter& painter) = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The own copy if there is one, else the shared material, else a plain white one.
  const Material& materialInUse() const;

 private:
  friend class Graphics;

  std::size_t slot_ = 0;      ///< Its place among the enabled renderers.
  std::uint64_t serial_ = 0;  ///< Rises with every renderer that is enabled.
  std::optional<Material> ownMaterial_;
  Asset<Material> copiedFrom_;
};

}  // namespace hedgelight
