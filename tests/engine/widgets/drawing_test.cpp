/*
 * Draws widgets built from YAML and judges the screenshot by single pixels or by the bounds of a
 * colour. Shoot steps one frame and fills shot, which LitAt and InkBounds then read, so it must
 * follow any change under test. Expected numbers rest on a canvas of 1280 by 720 units that scales
 * with the screen.
 */
#include "engine/graphics/texture.h"
#include "engine/scene/type_info.h"
#include "engine/widgets/gui.h"
#include "engine/widgets/image.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/selectable.h"
#include "widget_test.h"

namespace hedgelight {
namespace {

class WidgetDrawingTest : public WidgetTest {
 protected:
  /// Which channels are lit at a point measured from the middle of the screen, y up: "r", "gb", "".
  std::string LitAt(int x, int y) {
    // Rows count down from the top, so y is subtracted; the extra 1 makes y 0 the first row above
    // the middle, 359 of 720.
    const Pixel pixel = shot.At(shot.width() / 2 + x, shot.height() / 2 - 1 - y);
    return std::string(pixel.r > 200 ? "r" : "") + (pixel.g > 200 ? "g" : "") +
           (pixel.b > 200 ? "b" : "");
  }

  /// Around the pixels with any of a channel in them, in columns and rows.
  Rect InkBounds(std::uint8_t Pixel::*channel) {
    Vector2 low{Mathf::Infinity, Mathf::Infinity};
    Vector2 high;
    for (int i = 0; i < shot.width() * shot.height(); ++i) {
      // Pixels below half brightness are left out, so faint edges don't widen the bounds. At least
      // one pixel must pass, or low stays infinite.
      if (shot.pixels()[i].*channel < 128) continue;
      const Vector2 at{static_cast<float>(i % shot.width()), static_cast<float>(i / shot.width())};
      low = Vector2::Min(low, at);
      // Adding one takes in the pixel's far edge: a lone pixel in column 9 spans 9 to 10, a width
      // of 1.
      high = Vector2::Max(high, at + Vector2::one);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  }

  void Shoot() {
    Step();
    shot = engine->Screenshot();
  }

  Texture shot;
};

TEST_F(WidgetDrawingTest, HigherCanvasesCoverLowerOnesAndGroupsAndClipsApplyBelowThem) {
  Build(R"(
    - components: {Canvas: {sortOrder: 5}, CanvasGroup: {alpha: 0.5}}
      children:
        - components: {RectTransform: {size: [100, 100]}, RectClip: {}}
          children: [{components: {RectTransform: {size: [400, 40]}, Image: {color: "#ff0000"}}}]
    - components: {Canvas: {}, Image: {color: "#0000ff"}}
  )");
  Shoot();
  // The clip runs from x 590 to 690, so 689 is the last column inside and 690 shows only blue.
  // Half alpha mixes the two colours to about 128 each.
  EXPECT_NEAR(shot.At(689, 360).r, 128, 2);
  EXPECT_NEAR(shot.At(689, 360).b, 128, 2);
  EXPECT_EQ(LitAt(50, 0), "b");
}

TEST_F(WidgetDrawingTest, FillsGrowTheWayTheyAreNamed) {
  Show("\n    - {name: I, components: {RectTransform: {size: [100, 100]}, Image: {}}}");
  const struct {
    FillMethod fill;
    float amount;
    std::string lit;  // Eight points, clockwise from just after twelve.
  } cases[] = {
      {FillMethod::Right, 0.5f, "....####"},       {FillMethod::Left, 0.25f, ".##....."},
      {FillMethod::Up, 0.5f, "..####.."},          {FillMethod::Down, 0.25f, "#......#"},
      {FillMethod::Clockwise, 0.125f, "#......."}, {FillMethod::Clockwise, 0.25f, "##......"},
      {FillMethod::Clockwise, 0.875f, "#######."}, {FillMethod::Anticlockwise, 0.375f, ".....###"},
      {FillMethod::Clockwise, 7, "########"},      {FillMethod::Right, -1, "........"},
  };
  // One point lies in each eighth of the circle, so a quarter turn clockwise lights the first two.
  // Left at 0.25 covers x above 25, which takes in the two points at x 40.
  const int points[][2] = {{15, 40},   {40, 15},   {40, -15}, {15, -40},
                           {-15, -40}, {-40, -15}, {-40, 15}, {-15, 40}};
  for (const auto& c : cases) {
    Find<Image>("I").fill = c.fill;
    Find<Image>("I").SetFillAmount(c.amount);
    Shoot();
    std::string lit;
    for (const auto& [x, y] : points) lit += LitAt(x, y).empty() ? '.' : '#';
    EXPECT_EQ(lit, c.lit) << static_cast<int>(c.fill) << " at " << c.amount;
  }
}

TEST_F(WidgetDrawingTest, BordersScaleWithTheCanvasAndTexturesKeepTheirShape) {
  WriteAsset("sprites/frame.svg", R"(<svg width="30" height="30" data-border="10 10 10 10">
    <rect width="30" height="30" fill="#f00"/><rect x="10" y="10" width="10" height="10" fill="#0f0"/></svg>)");
  Show(R"(
    - {components: {RectTransform: {size: [400, 100]}, Image: {sprite: frame}}}
    - {name: Film, components: {RectTransform: {size: [200, 20]}, RawImage: {}}}
  )");
  Find<RawImage>("Film").texture = std::make_shared<Texture>(4, 2, Pixel{0, 0, 255, 255});
  // Half of 1280 by 720, so a canvas unit is half a pixel.
  ResizeScreen(640, 360);
  Shoot();
  // The frame is 200 by 50 pixels with a border of 5, which leaves 190 by 40 of green from (225,
  // 160).
  EXPECT_EQ(InkBounds(&Pixel::g), (Rect{225, 160, 190, 40}));
  // The film's box is 100 by 10 pixels, and a 2 to 1 texture fits into it as 20 by 10, centred.
  EXPECT_EQ(InkBounds(&Pixel::b), (Rect{310, 175, 20, 10}));
}

TEST_F(WidgetDrawingTest, TextIsCentredInsideItsOutlineAtEveryScale) {
  Show(R"(
    - components:
        Text: {text: HOH, fontSize: 60, color: "#ff0000", outline: 4, outlineColor: "#0000ff"}
  )");
  for (const int scale : {1, 2}) {
    ResizeScreen(1280 * scale, 720 * scale);
    Shoot();
    const Rect face = InkBounds(&Pixel::r);
    const Rect outline = InkBounds(&Pixel::b);
    // HOH is its own mirror image, so the middle of its ink is the middle of the text.
    EXPECT_NEAR(face.center().x, 640 * scale, 2);
    EXPECT_NEAR(face.center().y, 360 * scale, 2);
    EXPECT_NEAR(face.height, 43 * scale, 2);
    EXPECT_LT(Vector2::Distance(outline.center(), face.center()), 1.5f);
    // The outline adds 4 units on either side, 8 in all, times the scale.
    EXPECT_NEAR(outline.width - face.width, 8 * scale, 1);
  }
}

TEST_F(WidgetDrawingTest, AControlShowsItsStateWhileTheGameIsPaused) {
  Show(R"(
    - name: B
      components:
        RectTransform: {size: [100, 100]}
        Image: {}
        StateLook: {normal: "#f00", selected: "#0f0", pressed: "#00f", disabled: "#ff0"}
        Button: {whileSelected: Ring}
      children: [{name: Ring}]
  )");
  Time::SetTimeScale(0);
  const auto look = [this] {
    // Leaves the colour time to change, which has to happen in spite of the time scale of 0.
    RunFor(0.3f);
    Shoot();
    return LitAt(0, 0) + (Find("Ring").activeSelf() ? " ringed" : "");
  };
  EXPECT_EQ(look(), "r");
  InputFeed::MoveMouse({640, 360});
  EXPECT_EQ(look(), "g ringed");
  Press(KeyCode::Mouse0);
  EXPECT_EQ(look(), "b ringed");
  Find<Selectable>("B").interactable = false;
  EXPECT_EQ(look(), "rg ringed");
}

struct ToolWindow : Component {
  void OnGUI() override {
    if (GUI::Button({20, 20, 100, 20}, "Next")) ++clicks;
    // Toggle returns the new state, so it must be stored back or the tick would be lost.
    ticked = GUI::Toggle({20, 60, 100, 20}, ticked, "Info");
    GUI::Label({600, 300, 200, 40}, "Page 1", {.fontSize = 20, .color = Color::blue});
  }

  int clicks = 0;
  bool ticked = false;
};

TEST_F(WidgetDrawingTest, ImmediateControlsCountFromTheTopAndNeedAWholeClick) {
  Show("\n    - {components: {Image: {color: '#000'}, Button: {}}}");
  const ToolWindow& tool = GameObject::Create("Tool").AddComponent<ToolWindow>();
  Step();
  // GUI rows count from the top and the mouse from the bottom: 720 - 690 = 30 is within the
  // button's 20 to 40, and 720 - 650 = 70 within the toggle's 60 to 80.
  Click({50, 690});
  Click({50, 650});
  EXPECT_EQ(SelectedName(), "") << "The canvas behind must not feel the mouse";
  Drag({300, 300}, {50, 690});
  EXPECT_EQ(tool.clicks, 1);
  EXPECT_TRUE(tool.ticked);

  Shoot();
  // The label is the lowest and rightmost thing the tool draws, so the far corner of the blue
  // belongs to it.
  const Rect ink = InkBounds(&Pixel::b);
  EXPECT_TRUE((Rect{600, 300, 200, 40}).Contains(ink.max())) << ToString(ink.max());
}

}  // namespace
}  // namespace hedgelight
