#include "engine/graphics/painter.h"

#include <algorithm>

#include "drawing_test.h"
#include "engine/graphics/offscreen_painter.h"

namespace hedgelight {
namespace {

using PainterTest = DrawingTest;

TEST_F(PainterTest, ClipsNestAndAnEmptyOneHidesEverything) {
  picture = PaintOffscreen(10, 10, [](Painter& painter) {
    constexpr Rect kAll{0, 0, 10, 10};
    painter.PushClip({0, 0, 6, 6});
    painter.PushClip({8, 8, 2, 2});
    painter.FillRect(kAll, Color::green);
    painter.DrawTriangles(std::array{Vertex{{0, 0}}, Vertex{{10, 0}}, Vertex{{0, 10}}});
    painter.PopClip();
    painter.PushClip({4, 0, 6, 3});
    painter.FillRect(kAll, Color::red);
  });
  EXPECT_EQ(picture.At(4, 9), kRed);
  EXPECT_EQ(std::ranges::count(picture.pixels(), kRed), 2 * 3);
  EXPECT_EQ(std::ranges::count(picture.pixels(), kBlack), 100 - 2 * 3);
}

TEST_F(PainterTest, DrawsAPartOfATextureAndSeesItsEdits) {
  Texture texture(1, 2, kRed);
  picture = PaintOffscreen(2, 1, [&](Painter& painter) {
    constexpr Rect kTopHalf{0, 0.5f, 1, 0.5f};
    painter.DrawTexture(texture, Rect{0, 0, 1, 1}, Color::white, kTopHalf);
    texture.Edit()[0] = kGreen;
    painter.DrawTexture(texture, Rect{1, 0, 1, 1}, Color::white, kTopHalf);
  });
  EXPECT_EQ(picture.At(0, 0), kRed);
  EXPECT_EQ(picture.At(1, 0), kGreen);
}

}  // namespace
}  // namespace hedgelight
