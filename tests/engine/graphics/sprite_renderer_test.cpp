/*
 * Draws small scenes and compares single pixels or pixel counts with what layering, flips, frames,
 * draw modes and masks should give. WriteSprite puts an SVG where a scene can name it, Build
 * creates the objects, and Draw renders them into the picture that At samples in world units. The
 * untouched camera shows 40 pixels to a unit, which the counts rely on. The last two tests draw
 * nothing: one reads load errors, the other calls the raster cache with frame numbers of its own.
 */
#include "engine/graphics/sprite_renderer.h"

#include <algorithm>
#include <set>

#include "drawing_test.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_mask.h"
#include "engine/scene/resources.h"

namespace hedgelight {
namespace {

using SpriteRendererTest = DrawingTest;

TEST_F(SpriteRendererTest, CoversByOrderThenNearnessThenTimeOfEnabling) {
  Build(R"(
- {name: Red, components: {SpriteRenderer: {sprite: white, color: "#f00"}}}
- {name: Blue, components: {SpriteRenderer: {sprite: white, color: "#00f"}}})");
  // Equal order and depth let Blue win as the later one enabled, a smaller z is nearer, and order
  // outranks depth both ways. At z -11 Red is behind the camera and drops out, whatever its order.
  const struct {
    int redOrder;
    float redZ;
    Pixel seen;
  } cases[] = {{0, 0, kBlue}, {0, -1, kRed}, {-1, -1, kBlue}, {1, 5, kRed}, {1, -11, kBlue}};
  for (const auto& c : cases) {
    Find<SpriteRenderer>("Red").sortingOrder = c.redOrder;
    Find("Red").transform().SetPosition({0, 0, c.redZ});
    Draw();
    EXPECT_EQ(At(0, 0), c.seen) << "order " << c.redOrder << " at z " << c.redZ;
  }

  // Red is still at z -11 from the last case, so with Blue hidden nothing is left to see.
  Find("Blue").SetActive(false);
  Draw();
  EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(SpriteRendererTest, FlipsAndTurns) {
  GameObject& flag = Build("- {name: Flag, components: {SpriteRenderer: {sprite: flag}}}");
  // Unturned, the flag is green at the upper right and empty at the lower right. The last case
  // mixes a flip with a turn: the flip comes first, taking green to the upper left, and 80 degrees
  // anticlockwise then carry it to the lower left. In the other order it would end at the upper
  // right.
  const struct {
    bool flipX, flipY;
    Vector3 euler;
    Vector2 green, empty;
  } cases[] = {
      {false, false, {}, {1, 1}, {1, -1}},         {true, false, {}, {-1, 1}, {-1, -1}},
      {false, true, {}, {1, -1}, {1, 1}},          {false, false, {0, 180, 0}, {-1, 1}, {-1, -1}},
      {false, false, {0, 0, 90}, {-1, 1}, {1, 1}}, {true, false, {0, 0, 80}, {-1, -1}, {1, -1}}};
  for (const auto& c : cases) {
    Find<SpriteRenderer>("Flag").flipX = c.flipX;
    Find<SpriteRenderer>("Flag").flipY = c.flipY;
    flag.transform().SetEulerAngles(c.euler);
    Draw();
    SCOPED_TRACE(Format("flips {} {}, turned {}", c.flipX, c.flipY, c.euler));
    // Halving the corner gives the middle of a quadrant, well away from edges that the turn by 80
    // degrees blurs.
    EXPECT_GT(At(c.green.x / 2, c.green.y / 2).g, 240);
    EXPECT_EQ(At(c.empty.x / 2, c.empty.y / 2), kBlack);
  }
}

TEST_F(SpriteRendererTest, ShowsOneFrameOfAStripAroundItsPivot) {
  WriteSprite(
      "strip", R"(viewBox="0 0 2 1" data-frames="2" data-pivot="0 0")",
      R"(<rect width="1" height="1" fill="#f00"/><rect x="1" width="1" height="1" fill="#0f0"/>)");
  Build("- {name: Frame, components: {SpriteRenderer: {sprite: 'strip#1'}}}");
  Draw();
  // Frames count from 0, so frame 1 of a 32 pixel wide strip starts at 16. At 16 sprite pixels to
  // a unit it covers 1 x 2 units, which is 40 x 80 on the screen, and pivot 0 0 puts its lower
  // left corner at the origin.
  EXPECT_EQ(Find<SpriteRenderer>("Frame").sprite->rect(), (Rect{16, 0, 16, 32}));
  EXPECT_EQ(At(0.01f, 0.01f), kGreen);
  EXPECT_EQ(std::ranges::count(picture.pixels(), kGreen), 40 * 80);
  // Green and black together make up the whole screen, so no red leaks in from the neighbouring
  // frame and no edge is blended.
  EXPECT_EQ(std::ranges::count(picture.pixels(), kBlack), 1280 * 720 - 40 * 80);
}

TEST_F(SpriteRendererTest, AFrameLeavesOutWhatIsMarkedForAnother) {
  // Frame 1 shows x from 1 to 2. The group for frame 0 holds an inner group, whose end must not
  // end the skipping, and its red reaches into frame 1. The mark 10 must not pass for 1, and the
  // unmarked blue strip belongs to every frame.
  WriteSprite("strip", R"(viewBox="0 0 2 2" data-frames="2")", R"(
      <g data-frame="0"><g><rect width="1" height="2"/></g><rect width="2" height="2" fill="#f00"/></g>
      <g data-frame="1"><rect x="1" width="1" height="1" fill="#0f0"/></g>
      <rect data-frame="10" width="2" height="2" fill="#f00"/>
      <rect y="1.5" width="2" height="0.5" fill="#00f"/>)");
  Build("- {name: Frame, components: {SpriteRenderer: {sprite: 'strip#1'}}}");
  Draw();
  EXPECT_EQ(At(0, 0.5f), kGreen);
  EXPECT_EQ(At(0, -0.25f), kBlack);
  EXPECT_EQ(At(0, -0.75f), kBlue);
}

TEST_F(SpriteRendererTest, StretchesSlicesOrRepeatsToItsSize) {
  WriteSprite("frame", R"(data-border="8 8 8 8")", R"(<rect width="32" height="32" fill="#f00"/>
      <rect x="8" y="8" width="16" height="16" fill="#0f0"/>)");
  Build("- {name: Panel, components: {SpriteRenderer: {sprite: frame, size: [8, 2]}}}");
  // The panel runs from x = -4 to 4 and the border is 8 of 32 pixels, or 0.5 units. Simple
  // stretches the border fourfold to 2 units, so -3 is still red. Sliced keeps it at 0.5, so both
  // samples are green. Tiled repeats the whole sprite every 2 units, border included, so a new red
  // border begins at -2 and covers -1.8.
  const struct {
    SpriteDrawMode mode;
    Pixel oneIn, twoAndABitIn;
  } cases[] = {{SpriteDrawMode::Simple, kRed, kGreen},
               {SpriteDrawMode::Sliced, kGreen, kGreen},
               {SpriteDrawMode::Tiled, kGreen, kRed}};
  for (const auto& c : cases) {
    Find<SpriteRenderer>("Panel").drawMode = c.mode;
    Draw();
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(At(-4.1f, 0), kBlack);
    EXPECT_EQ(At(-3.6f, 0), kRed);
    EXPECT_EQ(At(-3, 0), c.oneIn);
    EXPECT_EQ(At(-1.8f, 0), c.twoAndABitIn);
  }
}

TEST_F(SpriteRendererTest, ASpriteFarLargerThanTheScreenKeepsItsPlace) {
  // At 400 units across, the flag is 16000 pixels wide, and the samples sit close around its
  // centre at (3, 2), where a small error in placing would swap the colours.
  Build(
      "- {name: Floor, position: [3, 2, 0], scale: 200, components: {SpriteRenderer: {sprite: "
      "flag}}}");
  Draw();
  EXPECT_EQ(At(2.5f, 0), kRed);
  EXPECT_EQ(At(3.5f, 2.5f), kGreen);
  EXPECT_EQ(At(3.5f, 1.5f), kBlack);
}

// Half see-through, so that an overlap shows as well as a gap.
TEST_F(SpriteRendererTest, TilesMeetExactlyWhereverTheCameraIs) {
  // Eleven by seven tiles of 2 units cover -11.5 to 10.5 across and -7.5 to 6.5 up, more than the
  // widest view used below, so no background can show at the rim.
  for (int i = 0; i < 11 * 7; ++i) {
    GameObject& tile = Build(
        R"(- {name: Tile, components: {SpriteRenderer: {sprite: white, color: "#ffffff80"}}})");
    tile.transform().SetPosition({i % 11 * 2 - 10.5f, i / 11 * 2 - 6.5f, 0});
  }
  for (const float size : {4.0f, 4.1f, 4.37f}) {
    for (const float drift : {0.0f, 0.013f, 0.27f}) {
      Find<Camera>("Eye").orthographicSize = size;
      Find("Eye").transform().SetPosition({drift, -drift, -10});
      Draw();
      // Without this, an empty screen would pass as perfectly even.
      ASSERT_NE(At(0, 0), kBlack);
      EXPECT_EQ(std::ranges::count(picture.pixels(), At(0, 0)), 1280 * 720)
          << size << ", " << drift;
    }
  }
}

TEST_F(SpriteRendererTest, WhatTheCameraFollowsStandsStillOnTheScreen) {
  Transform& hero =
      Build("- {name: Hero, components: {SpriteRenderer: {sprite: flag}}}").transform();
  // One step is 1.48 pixels across and 0.44 up, so hero and camera keep landing between pixels.
  // Rounding the two separately would now and then shift the flag by a pixel, and with it the
  // index of the first red one.
  const auto walk = [&] {
    hero.Translate({0.037f, 0.011f, 0});
    Find("Eye").transform().SetPosition(hero.position() + Vector3{0.31f, 0.21f, -10});
    Draw();
    return std::ranges::find(picture.pixels(), kRed) - picture.pixels().begin();
  };
  walk();
  const auto firstRedPixel = walk();
  for (int frame = 0; frame < 8; ++frame) EXPECT_EQ(walk(), firstRedPixel);
}

TEST_F(SpriteRendererTest, ScaledEdgesDoNotDarken) {
  WriteSprite("disc", "", R"(<circle cx="16" cy="16" r="12" fill="#fff"/>)");
  // White on white leaves only faulty edge blending to darken a pixel, at eight scales from 1 to
  // 1.49.
  Find<Camera>("Eye").backgroundColor = Color::white;
  for (int i = 0; i < 8; ++i) {
    Transform& disc =
        Build("- {name: Disc, components: {SpriteRenderer: {sprite: disc}}}").transform();
    disc.SetPosition({i * 3 - 12.0f, 0, 0});
    disc.SetLocalScale(Vector3::one * (1 + i * 0.07f));
  }
  Draw();
  EXPECT_GT(std::ranges::min(picture.pixels(), {}, &Pixel::r).r, 245);
}

TEST_F(SpriteRendererTest, MasksClipByTheirShapeWithinTheirOrders) {
  Build(R"(
- {name: Sheet, scale: 2, components: {SpriteRenderer: {sprite: white}}}
- name: Mask
  components: {SpriteMask: {sprite: flag, backSortingOrder: -2, frontSortingOrder: 1}})");
  using enum MaskInteraction;
  // The mask works on orders above -2 up to and including 1. Outside that range a sheet that wants
  // to be inside a mask vanishes, and one that wants to be outside shows whole. The samples are
  // the flag's opaque lower left, its empty lower right and a point beyond the flag.
  const struct {
    MaskInteraction interaction;
    int order;
    Pixel inShape, outOfShape;
  } cases[] = {{None, 0, kWhite, kWhite},
               {VisibleInsideMask, 1, kWhite, kBlack},
               {VisibleInsideMask, 2, kBlack, kBlack},
               {VisibleOutsideMask, -1, kBlack, kWhite},
               {VisibleOutsideMask, -2, kWhite, kWhite}};
  auto& sheet = Find<SpriteRenderer>("Sheet");
  for (const auto& c : cases) {
    sheet.maskInteraction = c.interaction;
    sheet.sortingOrder = c.order;
    Draw();
    SCOPED_TRACE(Format("interaction {}, order {}", c.interaction, c.order));
    EXPECT_EQ(At(-0.5f, -0.5f), c.inShape);
    EXPECT_EQ(At(0.5f, -0.5f), c.outOfShape);
    EXPECT_EQ(At(1.5f, 1.5f), c.outOfShape);
  }

  sheet.maskInteraction = VisibleInsideMask;
  sheet.sortingOrder = 0;
  // The half turn moves the empty corner to the lower left, and the three filled quadrants of 40 x
  // 40 pixels remain.
  Find("Mask").transform().SetEulerAngles({0, 180, 0});
  Draw();
  EXPECT_EQ(At(-0.5f, -0.5f), kBlack);
  EXPECT_EQ(std::ranges::count(picture.pixels(), kWhite), 3 * 40 * 40);
}

TEST_F(SpriteRendererTest, ABrokenPictureIsALoadErrorThatNamesIt) {
  // Every case overwrites the same file, so a failed load must not be remembered. With two frames,
  // 2 is the first number that does not exist, and the error names the file rather than the frame
  // asked for.
  const struct {
    const char *name, *svg, *problem;
  } cases[] = {{"bad", "not a picture", "expected an <svg>"},
               {"bad", R"(<svg width="8" height="8"><g><path d="M0 0)", "not closed"},
               {"bad", R"(<svg width="8" height="8"><g></svg>)", "unexpected </svg>"},
               {"bad", R"(<svg viewBox="0 0 8 8"/>)", "a width and a height"},
               {"bad", R"(<svg width="8" height="8" data-pivot="1"/>)", "data-pivot"},
               {"bad#2", R"(<svg width="8" height="8" data-frames="2"/>)", "no frame 2"}};
  for (const auto& c : cases) {
    WriteAsset("sprites/bad.svg", c.svg);
    EXPECT_FALSE(Resources::Load<Sprite>(c.name));
    const std::vector<std::string> errors = TakeFaults();
    ASSERT_EQ(errors.size(), 1u) << c.svg;
    EXPECT_TRUE(errors[0].starts_with("sprites/bad.svg")) << errors[0];
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
  }
}

TEST(RasterCacheTest, APulsingSpriteSharesAFewRastersAndARestingOneGetsItsOwn) {
  const Sprite sprite("square", R"(<svg width="8" height="8"><rect width="8" height="8"/></svg>)");
  std::set<int> widths;
  int frame = 100;
  // A new size in each frame, 100 in all, has to be served from at most 8 widths.
  for (int side = 50; side < 150; ++side) {
    widths.insert(sprite.Rasterised({side, side}, ++frame).width());
  }
  EXPECT_LE(widths.size(), 8u);

  // Only a size that is asked for over many frames running is worth an exact raster, here 77 wide.
  for (int rest = 0; rest < 30; ++rest) sprite.Rasterised({77, 77}, ++frame);
  EXPECT_EQ(sprite.Rasterised({77, 77}, frame).width(), 77);

  // A stream of shrinking particles shows every size in every frame.
  widths.clear();
  // All 40 sizes return in each of 1000 frames, so repetition alone must not earn each one a
  // raster of its own.
  for (const int end = frame + 1000; frame < end; ++frame) {
    for (int side = 50; side < 90; ++side) {
      widths.insert(sprite.Rasterised({side, side}, frame).width());
    }
  }
  EXPECT_LE(widths.size(), 12u);
}

}  // namespace
}  // namespace hedgelight
