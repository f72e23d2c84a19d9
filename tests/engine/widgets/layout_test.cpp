/*
 * Checks the screen rectangles that anchors, lists, grids and text come out at, in pixels with y
 * up. Most tests pass YAML to `Show`, which puts it under a plain canvas and steps a frame, then
 * compare through `LiesAt`. The expected numbers follow from a 1280 by 720 design, scaled evenly
 * to fit the screen. A change made after `Show` is read back either at once or after a resize, a
 * step or a forced canvas update.
 */
#include "engine/graphics/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "widget_test.h"

namespace hedgelight {
namespace {

using LayoutTest = WidgetTest;

// The scale is the smaller of width / 1280 and height / 720. At 640x480 that is min(0.5, 0.67) =
// 0.5, so the design takes 640x360 and leaves 60 pixels below and above. Corner and Bar hang on
// the screen's edges, not the design's: at 2000x720 the design starts at x = 360, yet Corner stays
// at 20. Bar's width comes from its margins, 1280 - 10 - 30 = 1240, and the 5 in its size goes
// unused.
TEST_F(LayoutTest, TheDesignFitsWholeAndAnchorsFollowTheScreensEdges) {
  Show(R"(
    - {name: Design, components: {RectTransform: {size: [1280, 720]}}}
    - {name: Corner, components: {RectTransform: {anchor: top-left, position: [20, -20], size: [200, 40]}}}
    - {name: Bar, components: {RectTransform: {anchor: stretch-bottom, margins: [10, 0, 30, 0], size: [5, 60]}}}
  )");
  const struct {
    int width, height;
    Rect design, corner, bar;
  } cases[] = {
      {1280, 720, {0, 0, 1280, 720}, {20, 660, 200, 40}, {10, 0, 1240, 60}},
      {1920, 1080, {0, 0, 1920, 1080}, {30, 990, 300, 60}, {15, 0, 1860, 90}},
      {640, 480, {0, 60, 640, 360}, {10, 450, 100, 20}, {5, 0, 620, 30}},
      {2000, 720, {360, 0, 1280, 720}, {20, 660, 200, 40}, {10, 0, 1960, 60}},
  };
  for (const auto& c : cases) {
    ResizeScreen(c.width, c.height);
    EXPECT_TRUE(LiesAt("Design", c.design)) << c.width;
    EXPECT_TRUE(LiesAt("Corner", c.corner)) << c.width;
    EXPECT_TRUE(LiesAt("Bar", c.bar)) << c.width;
    // Corner 2 is the top right one, which on a canvas without a camera has the same coordinates
    // in the world as on the screen.
    EXPECT_EQ(ToVector2(RectOf("Corner").GetWorldCorners()[2]), c.corner.max()) << c.width;
  }
}

// The box is placed by its bottom left corner, so a size of 100 by 100 at (200, 60) puts the pin
// on its top right at (300, 160), with no frame stepped in between.
TEST_F(LayoutTest, TransformAndAnchoredPositionAgreeWhicheverIsMoved) {
  Show(R"(
    - name: Box
      components: {RectTransform: {anchor: bottom-left, position: [100, 50], size: [80, 40]}}
      children: [{name: Pin, components: {RectTransform: {anchor: top-right}}}]
  )");
  RectTransform& box = RectOf("Box");
  box.SetAnchoredPosition({200, 60});
  EXPECT_EQ(box.transform().position(), (Vector3{200, 60, 0}));
  box.SetSize({100, 100});
  EXPECT_EQ(Find("Pin").transform().position(), (Vector3{300, 160, 0}));

  // A move through the transform has to be taken over as the anchored position. Otherwise the
  // resize, which lays the box out anew at scale 2, would put it back at (400, 120) and not at
  // (1000, 600).
  box.transform().SetPosition({500, 300, 0});
  EXPECT_EQ(box.anchoredPosition(), (Vector2{500, 300}));
  const Ref<RectTransform> copy = Instantiate(box, box.transform().parent().get());
  ResizeScreen(2560, 1440);
  EXPECT_TRUE(LiesAt("Box", {1000, 600, 200, 200}));
  EXPECT_EQ(copy->screenRect(), box.screenRect());
}

TEST_F(LayoutTest, ScreenPointsComeBackThroughRotationAndScale) {
  Show(R"(
    - {name: Dial, rotation: [0, 0, 90], scale: 2, components: {RectTransform: {size: [100, 20]}}}
  )");
  // 100 by 20 at scale 2 is 200 by 40, and the quarter turn swaps the sides: 40 by 200 around the
  // centre (640, 360).
  EXPECT_TRUE(LiesAt("Dial", {620, 260, 40, 200}));
  // The point is 100 pixels above the centre. Turned back it lies along the dial's own x, and
  // halved by the scale it is 50.
  EXPECT_LT(Vector2::Distance(*RectOf("Dial").ScreenPointToLocalPoint({640, 460}), {50, 0}), 0.01f);
  // A scale of zero on an axis cannot be undone, so there is no local point to return.
  Find("Dial").transform().SetLocalScale({0, 1, 1});
  EXPECT_FALSE(RectOf("Dial").ScreenPointToLocalPoint({640, 360}));
}

TEST_F(LayoutTest, WithACameraAWidgetStandsWhereTheCameraSeesIt) {
  Build(R"(
    - {name: Eye, position: [3, 1, -10], components: {Camera: {orthographicSize: 7}}}
    - components: {Canvas: {worldCamera: /Eye}}
      children: [{name: Entry, components: {RectTransform: {position: [200, -100]}}}]
  )");
  // `Build` steps no frame, unlike `Show`, and the canvas needs one to stand before the camera.
  Step();
  // From the centre of the screen the entry is 200 right and 100 down: (640 + 200, 360 - 100) =
  // (840, 260).
  const Vector3 seen = Find<Camera>("Eye").WorldToScreenPoint(Find("Entry").transform().position());
  EXPECT_LT(Vector2::Distance(ToVector2(seen), {840, 260}), 0.1f);
}

// Down from 720: padding 10, A 40, spacing 5, B 20 puts B's lower edge at 645. Two lines of Story
// add 40, so the list is 10 + 40 + 5 + 20 + 5 + 40 + 10 = 130 high. Stretching makes the children
// 300 - 20 = 280 wide.
TEST_F(LayoutTest, AListClosesUpOverHiddenChildrenAndFitsTheRest) {
  Show(R"(
    - name: List
      components:
        RectTransform: {anchor: top-left, size: [300, 0]}
        ListLayout: {padding: 10, spacing: 5, stretch: true, fitContent: true}
      children:
        - {name: A, components: {RectTransform: {size: [50, 40]}}}
        - {name: B, components: {RectTransform: {size: [50, 20]}}}
        - {name: Story, components: {RectTransform: {}, Text: {fontSize: 16, fitHeight: true, text: "one\ntwo"}}}
  )");
  EXPECT_TRUE(LiesAt("B", {10, 645, 280, 20}));
  EXPECT_TRUE(LiesAt("List", {0, 590, 300, 130}));
  EXPECT_FALSE(Find<ListLayout>("List").Arrange()) << "A steady list is left alone";

  Find("A").SetActive(false);
  Find<Text>("Story").SetText("one");
  // Settles the layout without a frame. A's height and its spacing both go and Story keeps one
  // line of 20, so the list is 10 + 20 + 5 + 20 + 10 = 65 high.
  Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(LiesAt("B", {10, 690, 280, 20}));
  EXPECT_TRUE(LiesAt("List", {0, 655, 300, 65}));
}

TEST_F(LayoutTest, RowsAndGridsAlignTheirChildren) {
  Show(R"(
    - components: {ListLayout: {horizontal: true, spacing: 20, alignment: bottom}}
      children:
        - {components: {RectTransform: {size: [100, 40]}}}
        - {name: Second, components: {RectTransform: {size: [60, 20]}}}
    - name: Grid
      components:
        RectTransform: {anchor: top-left, size: [250, 0]}
        GridLayout: {cellSize: [100, 50], spacing: [10, 10], fitContent: true}
      children: [{name: A}, {name: B}, {name: C}]
  )");
  // The row is 100 + 20 + 60 = 180 wide and centred on 640, so it starts at 550 and its second
  // child at 670.
  EXPECT_TRUE(LiesAt("Second", {670, 0, 60, 20}));
  // Two cells and a gap take 210 of the 250, three would need 320. The spare 40 is split, so
  // columns start at 20 and 130, and C begins a second row under A.
  EXPECT_TRUE(LiesAt("B", {130, 670, 100, 50}));
  EXPECT_TRUE(LiesAt("C", {20, 610, 100, 50}));
  EXPECT_TRUE(LiesAt("Grid", {0, 610, 250, 110}));
}

// Reads back the laid out lines as code points, so that a break shows even where the text itself
// has no newline.
std::vector<std::u32string> LinesOf(const Text& text) {
  std::vector<std::u32string> lines;
  for (const TextLayout::Line& line : text.layout().lines()) {
    std::u32string& letters = lines.emplace_back();
    for (const auto& letter : text.layout().LettersOf(line)) letters += letter.code;
  }
  return lines;
}

// The smallest font size equals the normal one, which keeps the text from shrinking instead of
// breaking. Spaces at a break belong to neither line, a hyphen stays on the upper one, `\r\n`
// counts as one break, and a byte that is not UTF-8 becomes U+FFFD.
TEST_F(LayoutTest, TextBreaksAtSpacesAndHyphensAndSplitsAWordOnlyAsALastResort) {
  Show(R"(
    - {name: T, components: {RectTransform: {size: [100, 400]}, Text: {fontSize: 20, minFontSize: 20}}}
  )");
  const struct {
    const char* text;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"", {}},
      {"Größere   Gänse im Teich", {U"Größere", U"Gänse im", U"Teich"}},
      {"a b\r\n\nc", {U"a b", U"", U"c"}},
      {"Garten-Laterne", {U"Garten-", U"Laterne"}},
      {"mmmmmmmm", {U"mmmmm", U"mmm"}},
      {"a\xFF", {U"a\uFFFD"}},
  };
  for (const auto& c : cases) {
    Find<Text>("T").SetText(c.text);
    EXPECT_EQ(LinesOf(Find<Text>("T")), c.lines) << c.text;
  }
}

TEST_F(LayoutTest, TextShrinksToFitAndIsReportedWhenItCannot) {
  Show(R"(
    - {name: T, components: {RectTransform: {size: [200, 40]}, Text: {fontSize: 30, text: Play}}}
  )");
  Text& text = Find<Text>("T");
  EXPECT_EQ(text.layout().fontSize(), 30);

  text.SetText("Bildwiederholungsrate");
  EXPECT_LT(text.layout().fontSize(), 30);
  EXPECT_EQ(text.layout().lines().size(), 1u);
  EXPECT_TRUE(CutOffTexts().empty());

  // Centred at 640 + 600 = 1240 and 200 wide, the text's box now reaches 1340, past the right edge
  // at 1280.
  RectOf("T").SetAnchoredPosition({600, 0});
  Step();
  EXPECT_EQ(CutOffTexts(), std::vector<std::string>{"Canvas/T: Bildwiederholungsrate"});

  text.SetText(std::string(300, 'm'));
  EXPECT_TRUE(text.overflows());
}

}  // namespace
}  // namespace hedgelight
