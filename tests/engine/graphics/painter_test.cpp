/*
 * Paints into small offscreen pictures and checks clipping, parts of textures and tints by their
 * pixels.
 */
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
    // Shares nothing with the clip around it, so neither the fill nor the triangles may show until
    // it is popped.
    painter.PushClip({8, 8, 2, 2});
    painter.FillRect(kAll, Color::green);
    painter.DrawTriangles(std::array{Vertex{{0, 0}}, Vertex{{10, 0}}, Vertex{{0, 10}}});
    painter.PopClip();
    // The outer clip cuts this to x 4 to 6 and y 0 to 3, hence 2 * 3 pixels. The painter's y runs
    // up and the picture's rows run down, so the lowest is row 9.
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
    // Pixel 0 lies in the top row. The first draw must keep its red although the edit comes in the
    // same frame.
    texture.Edit()[0] = kGreen;
    painter.DrawTexture(texture, Rect{1, 0, 1, 1}, Color::white, kTopHalf);
  });
  EXPECT_EQ(picture.At(0, 0), kRed);
  EXPECT_EQ(picture.At(1, 0), kGreen);
}

TEST_F(PainterTest, EveryTintShowsHoweverManyThereAreAndHoweverTheyChange) {
  constexpr int kTints = 20;
  const Texture texture(1, 1, kWhite);
  // Neighbours differ by 10 and frames by 7, so even halved by the alpha of 0.5 a stale or swapped
  // tint misses the tolerance of 2. The highest, 190 + 28 = 218, still fits a byte.
  const auto level = [](int frame, int i) { return 10 * i + 7 * frame; };
  PaintOffscreen(kTints, 1, [&](Painter& painter) {
    for (int frame = 0; frame < 5; ++frame) {
      painter.Clear(Color::black);
      for (int i = 0; i < kTints; ++i) {
        const Color tint{level(frame, i) / 255.0f, 1, 0, 0.5f};
        painter.DrawTexture(texture, Rect{static_cast<float>(i), 0, 1, 1}, tint);
      }
      picture = painter.ReadPixels();
      for (int i = 0; i < kTints; ++i) {
        EXPECT_NEAR(picture.At(i, 0).r, level(frame, i) / 2, 2) << frame << ", " << i;
        EXPECT_NEAR(picture.At(i, 0).g, 128, 2) << frame << ", " << i;
      }
      painter.EndFrame();
    }
  });
}

}  // namespace
}  // namespace hedgelight
