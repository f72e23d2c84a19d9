/*
 * Builds a sample screen from the shared widget prefabs and checks that every device can leave it
 * and that its German texts fit a small window. ShowScreen wires the back action to switch the
 * sample off, so an inactive object is the sign that going back worked.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "support/game_test.h"
#include "support/widget_helpers.h"

namespace hedgelight {
namespace {

class WidgetPrefabsTest : public GameTest {
 protected:
  GameObject& ShowScreen() {
    Build(R"(
      - prefab: widgets/canvas
        children:
          - name: Sample
            prefab: widgets/screen
            with:
              key: loading.title
              onBack: [{target: ., call: GameObject.SetActive, with: false}]
            overrides:
              Body:
                components: {ListLayout: {}}
                children:
                  - {prefab: widgets/slider, with: {key: music.category.company}}
                  - {prefab: widgets/toggle, with: {key: music.category.company}}
    )");
    Step();
    return Find("Sample");
  }
};

TEST_F(WidgetPrefabsTest, AScreenHasAWayBackForEveryDevice) {
  GameObject& screen = ShowScreen();
  for (const Device device : {Device::Mouse, Device::Touch, Device::Keyboard, Device::Pad}) {
    // The previous device switched the screen off. Showing it again must also select the first
    // widget anew.
    screen.SetActive(true);
    Step();
    EXPECT_EQ(SelectedName(), "Slider");
    Choose(Find("Sample/Back"), device);
    EXPECT_FALSE(screen.activeSelf()) << static_cast<int>(device);
  }

  screen.SetActive(true);
  // Lets the sounds of the earlier presses run out, so that the one heard afterwards can only come
  // from going back.
  RunFor(2);
  ASSERT_FALSE(Find<AudioSource>("WidgetSpeaker").isPlaying());
  GoBack(Device::Pad);
  EXPECT_FALSE(screen.activeSelf());
  EXPECT_TRUE(Find<AudioSource>("WidgetSpeaker").isPlaying()) << "The sound outlives its screen";
}

TEST_F(WidgetPrefabsTest, GermanFitsAFourByThreeWindow) {
  GameManager::SetLanguage(1);
  ShowScreen();
  ResizeScreen(1024, 768);
  EXPECT_EQ(std::ranges::count(ShownTexts(), "Zurück"), 1);
  EXPECT_EQ(CutOffTexts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hedgelight
