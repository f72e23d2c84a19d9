#pragma once

#include <memory>

#include "engine/widgets/graphic.h"

namespace hedgelight {

class Texture;

/// Shows a texture that is made while the game runs, such as a video's picture.
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Texture> texture;  ///< Nothing is drawn without one.
  bool preserveAspect = true;

  static void Describe(TypeInfo<RawImage>& type);

  void Draw(Painter& painter, const Surroundings& surroundings) const override;
};

}  // namespace hedgelight
