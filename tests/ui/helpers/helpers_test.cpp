/*
 * Builds small object trees from text and checks three UI helpers on them: a carousel, a page
 * switcher and a pair of JSON text columns. Build creates the objects, the test calls a helper or
 * feeds input, and stepped frames carry out the turning or the update that is then read back.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input_feed.h"
#include "engine/scene/transform.h"
#include "engine/widgets/text.h"
#include "gameplay/presentation/sprite_sheet_animator.h"
#include "support/game_test.h"
#include "support/input_helpers.h"
#include "ui/helpers/carousel_selector.h"
#include "ui/helpers/page_switcher.h"

namespace hedgelight {
namespace {

class UiHelpersTest : public GameTest {
 protected:
  // Four children sit a quarter turn apart. C and D have no sprite, so dimming has to cope with
  // that.
  CarouselSelector& BuildCarousel() {
    return *Build(R"(
      - name: Ring
        components:
          CarouselSelector: {container: ., radiusX: 4, radiusY: 2, useDepth: true, dimOthers: true}
        children:
          - {name: A, components: {SpriteRenderer: {}}}
          - {name: B, components: {SpriteRenderer: {}}}
          - {name: C}
          - {name: D})")
                .GetComponent<CarouselSelector>();
  }
};

TEST_F(UiHelpersTest, ACarouselTurnsTheShortWayAndRestsWithItsSelectionInFront) {
  CarouselSelector& carousel = BuildCarousel();
  carousel.Step(1);
  RunFor(0.1f);
  // The carousel turns at one revolution per second, so after 0.1 s of a quarter turn 0.25 - 0.1 =
  // 0.15 is left. The tolerance of 0.02 leaves room for one frame of 1/60 s.
  EXPECT_NEAR(carousel.restDistance, 0.15f, 0.02f);
  RunFor(0.2f);
  EXPECT_EQ(carousel.rotation, 0.25f);
  EXPECT_EQ(carousel.restDistance, 0);
  EXPECT_EQ(Find("B").transform().localPosition(), (Vector3{0, -2, -1}));
  EXPECT_EQ(Find("C").transform().localPosition(), (Vector3{4, 0, 0}));
  EXPECT_EQ(Find<SpriteRenderer>("A").color.a, 0.5f);
  EXPECT_EQ(Find<SpriteRenderer>("B").color, Color::white);

  carousel.ResetCarousel();
  RunFor(0.6f);
  // From index 0 back to 3 is a quarter turn and fits into 0.3 s; the long way round would need
  // 0.75 s.
  carousel.Step(-1);
  RunFor(0.3f);
  EXPECT_EQ(carousel.selectedIndex, 3);
  EXPECT_EQ(carousel.rotation, 0.75f);
}

TEST_F(UiHelpersTest, ADragTurnsACarouselButAClickDoesNot) {
  const CarouselSelector& carousel = BuildCarousel();
  Step();
  Click({900, 300});
  EXPECT_EQ(carousel.selectedIndex, 0);
  Drag({900, 300}, {300, 300});
  EXPECT_EQ(carousel.selectedIndex, 2);

  RunFor(0.5f);
  InputFeed::BeginTouch(1, {600, 300});
  Step();
  InputFeed::MoveTouch(1, {920, 300});
  Step();
  // Two steps reach index 2 in either direction, so it is this touch that fixes the direction: 320
  // pixels to the right is one step up. The finger is still down, so the selection changes during
  // the drag.
  EXPECT_EQ(carousel.selectedIndex, 3);
}

TEST_F(UiHelpersTest, TheCurrentPageTalksWithTheVoiceAndTakesItsVariants) {
  PageSwitcher& speakers = *Build(R"(
    - name: Speakers
      components:
        AudioSource: {clip: creatures/owl}
        SoundBank: {baseName: honk, audioSource: .}
        Text: {}
        DialogueTypewriter: {enabled: false, text: ., continuePrompt: Prompt, soundBank: .}
        PageSwitcher:
          dialogue: .
          pages:
            - {root: Goose}
            - root: Owl
              animator: Owl
              variants: [{frames: [portraits/owl]}, {frames: portraits/owl_talking#0..3}]
              talkIndicator: Owl/Beak#Transform
      children:
        - {name: Prompt}
        - {name: Goose}
        - name: Owl
          active: false
          components:
            SpriteRenderer: {}
            SpriteSheetAnimator: {renderer: ., sheet: {frames: [portraits/owl]}}
          children: [{name: Beak}])")
                                .GetComponent<PageSwitcher>();
  speakers.ShowPage(1);
  // SetVariant takes no page and works on the one shown, so ShowPage comes first.
  speakers.SetVariant(1);
  Step();
  EXPECT_FALSE(Find("Goose").activeSelf());
  EXPECT_EQ(Find<SpriteSheetAnimator>("Owl").sheet, speakers.pages[1].variants[1]);
  // No sound is playing yet, and the typewriter is disabled; the beak waits for the audio source.
  EXPECT_FALSE(Find("Beak").activeInHierarchy());

  Find<AudioSource>("Speakers").Play();
  Step();
  EXPECT_TRUE(Find("Beak").activeInHierarchy());
}

TEST_F(UiHelpersTest, TextColumnsListAnObjectInItsOwnOrder) {
  WriteAsset("tables/sample.json", R"({"z": "b", "a": [1, 2]})");
  Build(R"(
    - name: Columns
      components:
        JsonTextColumns: {source: tables/sample, keysText: Keys, valuesText: Values}
      children:
        - {name: Keys, components: {Text: {text: old}}}
        - {name: Values, components: {Text: {}}})");
  Step();
  // The order is that of the text, not the alphabet. Strings keep their quotes, and the array
  // loses its space.
  EXPECT_EQ(Find<Text>("Keys").text(), "z\na\n");
  EXPECT_EQ(Find<Text>("Values").text(), "\"b\"\n[1,2]\n");
}

}  // namespace
}  // namespace hedgelight
