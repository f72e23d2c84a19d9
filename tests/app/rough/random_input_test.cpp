/*
 * Plays scenes at random and checks two things: that the game can be brought back to a usable
 * state, and that equal seeds give equal runs. The first test plays in bouts, checking the loads
 * and the menu after each frame, and between bouts either unwinds or asks for its scene again. The
 * second plays twice from one copy of the dice and compares lists of facts. Both rely on `monkey`
 * drawing from the fixture's own `dice`.
 */
#include <algorithm>

#include "app/rough/rough_test.h"
#include "core/scenes/scene_loader.h"
#include "engine/graphics/texture.h"
#include "engine/host/files.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/focus_scope.h"
#include "engine/widgets/widget_selection.h"

namespace hedgelight {
namespace {

constexpr int kBouts = 4;
constexpr int kFramesPerBout = 250;
/// A menu and the pause that goes with it may be this many frames apart.
constexpr int kGraceFrames = 3;

/// A loading screen holds its scene back for most of the load.
int LoadsUnderWay() {
  int count = 0;
  RunningRoots().front()->ForEachInChildren<SceneLoader>(
      [&](const SceneLoader& loader) { count += loader.manualActivation ? 1 : 0; });
  return count;
}

/// Empty when all is well.
std::string Oddity() {
  // A loading screen's menu is excused. Otherwise two states are odd: paused with no menu, and a
  // menu in a level while play is active. Outside a level, a menu over active play is fine.
  const Ref<FocusScope> menu = WidgetSelection::Get().scope();
  if (menu && menu->gameObject().GetComponentInParent<SceneLoader>()) return "";
  if (!menu) return GameManager::Instance->paused ? "paused with no menu" : "";
  const bool playGoesOn = LevelRun::Instance && GameManager::IsGameplayActive();
  return playGoesOn ? "play goes on behind " + menu->path() : "";
}

class RandomInputTest : public RoughTest, public testing::WithParamInterface<std::string> {
 protected:
  void PlayABout() {
    int oddFrames = 0;
    for (int frame = 0; frame < kFramesPerBout; ++frame) {
      monkey.Step();
      ASSERT_LE(LoadsUnderWay(), 1);
      // Counts odd frames in a row, and one good frame clears it. With a grace of 3, the fourth
      // fails.
      oddFrames = Oddity().empty() ? 0 : oddFrames + 1;
      ASSERT_LE(oddFrames, kGraceFrames) << Oddity();
    }
  }

  /// Through the loading screen where there is one, and whatever is going on.
  void AskForTheSceneAgain() {
    // A load already under way is left alone, so that a second one isn't started on top of it.
    if (SceneLoader::loadingInProgress) return;
    const auto loader = RunningRoots().back()->GetComponentInChildren<SceneLoader>();
    loader ? loader->Load(GetParam()) : LoadScene(GetParam());
    Step();
  }
};

TEST_P(RandomInputTest, NeitherFaultsNorLocksUp) {
  if (!dice.OneIn(3)) StartWithSave(VeteranSave());
  LoadScene(GetParam());
  for (int bout = 0; bout < kBouts; ++bout) {
    ASSERT_NO_FATAL_FAILURE(PlayABout());
    // The picture is dropped; taking it makes the scene go through drawing as well.
    if (bout == 0) engine->Screenshot();
    // With four bouts this is the third, or any bout that ended in another scene. The next bout
    // then starts right after the request, so its input can arrive during the load.
    if (bout == kBouts / 2 || SceneManager::activeSceneName() != GetParam()) {
      AskForTheSceneAgain();
    } else {
      ASSERT_TRUE(Unwind());
    }
  }
  EXPECT_TRUE(Unwind());
}

// The scene's name becomes part of the test's name, for which googletest takes just letters,
// digits and underscores, so scene files have to be named that way.
INSTANTIATE_TEST_SUITE_P(EveryScene, RandomInputTest, testing::ValuesIn(RoughTest::SceneNames()),
                         [](const auto& scene) { return scene.param; });

class RepeatedRunTest : public RoughTest {
 protected:
  /// The save, the picture and where everything is, after random play on a fresh engine.
  std::vector<std::string> Outcome(const std::string& scene, Dice start) {
    // The second run must not find anything that the first one saved.
    Files::DeleteFolder(options.dataFolder);
    StartEngine();
    StartWithSave(VeteranSave());
    LoadScene(scene);
    // Set after the loading, so that draws made before play can't shift it. `monkey` holds a
    // reference to `dice` and so starts from here too.
    dice = start;
    monkey.Play(2 * kFramesPerBout);

    const Texture picture = engine->Screenshot();
    const auto bytes = std::as_bytes(picture.pixels());
    const std::string_view pixels(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string> facts{SaveText()};
    for (const Ref<Transform>& object : FindObjectsOfType<Transform>()) {
      const auto [x, y, z] = object->position();
      facts.push_back(Format("{} is at {} {} {}", object->path(), x, y, z));
    }
    // A hash stands in for the pixels, which keeps the message short when two runs differ.
    facts.push_back("the picture is " + std::to_string(std::hash<std::string_view>()(pixels)));
    return facts;
  }
};

TEST_F(RepeatedRunTest, TheSameSeedAndInputGiveTheSameRun) {
  for (const std::string& scene : {std::string("level_01"), std::string(dice.Pick(SceneNames()))}) {
    // Copied after the scene was picked, so both runs begin at the same point of the stream.
    const Dice start = dice;
    const std::vector<std::string> first = Outcome(scene, start);
    const std::vector<std::string> second = Outcome(scene, start);
    // Stops here when the lengths differ, since the loop below indexes both lists by the length of
    // the first.
    ASSERT_EQ(first.size(), second.size()) << scene;
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << scene;
  }
}

}  // namespace
}  // namespace hedgelight
