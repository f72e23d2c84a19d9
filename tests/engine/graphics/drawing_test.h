#pragma once

#include <ostream>

#include "engine/graphics/texture.h"
#include "engine/host/format.h"
#include "engine/math/mathf.h"
#include "support/engine_test.h"

namespace hedgelight {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << Format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// A black screen whose centre is the world's origin, at 40 pixels to a unit, and two sprites that
/// are two units square: "white", and "flag", whose left half is red and whose top right is green.
class DrawingTest : public EngineTest {
 protected:
  static constexpr Pixel kBlack{0, 0, 0, 255};
  static constexpr Pixel kWhite{255, 255, 255, 255};
  static constexpr Pixel kRed{255, 0, 0, 255};
  static constexpr Pixel kGreen{0, 255, 0, 255};
  static constexpr Pixel kBlue{0, 0, 255, 255};

  void SetUp() override {
    EngineTest::SetUp();
    WriteSprite("white", "", R"(<rect width="32" height="32" fill="#fff"/>)");
    WriteSprite("flag", "", R"(<rect width="16" height="32" fill="#f00"/>
                               <rect x="16" width="16" height="16" fill="#0f0"/>)");
    Build("- {name: Eye, position: [0, 0, -10], components: {Camera: {orthographicSize: 9}}}");
  }

  void WriteSprite(const std::string& name, const std::string& attributes,
                   const std::string& shapes) {
    WriteAsset("sprites/" + name + ".svg",
               Format(R"(<svg width="32" height="32" {}>{}</svg>)", attributes, shapes));
  }

  void Draw() {
    Step();
    picture = engine->Screenshot();
  }

  /// The pixel drawn so many units from the centre of the screen.
  Pixel At(float x, float y) const {
    return picture.At(Mathf::FloorToInt(640 + 40 * x), Mathf::FloorToInt(360 - 40 * y));
  }

  Texture picture;
};

}  // namespace hedgelight
