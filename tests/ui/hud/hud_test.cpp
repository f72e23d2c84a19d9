/*
 * Starts small levels from text maps and checks that the HUD follows the run, the player and the
 * pause. A test changes the run, the save or the input, steps frames, and reads the widgets that
 * HudController holds. Values such as the target count and the streak are picked up by a frame, so
 * a change to them needs a step before it is read, while ShowNotice and AddLife show at once.
 * Where a level is left or restarted, a Ref to the old run going empty is the sign to go on.
 */
#include <algorithm>

#include "core/language/localization_table.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/host/format.h"
#include "engine/host/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "gameplay/abilities/charge_ability.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/npc/npc.h"
#include "gameplay/presentation/particle_sprite_matcher.h"
#include "support/input_helpers.h"
#include "support/level_test.h"
#include "support/widget_helpers.h"
#include "ui/hud/countdown_bar.h"
#include "ui/hud/hud_controller.h"
#include "ui/hud/npc_indicators.h"

namespace hedgelight {
namespace {

// P is the player, and the two L cells are the targets that the counter starts from.
constexpr char kMap[] = "########\n#P...LL#\n########";

class HudTest : public LevelTest {
 protected:
  static HudController& hud() { return *HudController::Instance; }
  /// Empty while the box is closed.
  static std::string Notice() {
    return hud().noticeText->gameObject().activeInHierarchy() ? hud().noticeText->text() : "";
  }
  // This asks for activity, not position: a panel that has slid off the screen still counts. The
  // side panel test measures its x instead.
  static bool IsShown(std::string_view path) { return Find(path).activeInHierarchy(); }
};

TEST_F(HudTest, CountsTheTargetsLeftDuringPlayOnly) {
  StartLevel(kMap);
  Step();
  EXPECT_EQ(hud().counterText->text(), "2");
  run().targets[0]->SetActive(false);
  Step();
  EXPECT_EQ(hud().counterText->text(), "1");
  GameManager::SetPaused(true);
  Step();
  EXPECT_FALSE(hud().counterObject->activeSelf());
}

TEST_F(HudTest, ShowsTheChargeOfEquippedItemsOnly) {
  // State 2 means equipped; the item in state 1 leaves its slot hidden.
  StartWithSave(R"({"itemStates": [2, 1]})");
  StartLevel(kMap);
  RunFor(1);
  EXPECT_TRUE(IsShown("First Slot/Frame"));
  EXPECT_FALSE(IsShown("Second Slot/Frame"));
  EXPECT_EQ(hud().firstSlot.fill->sprite, player().items[0]->icon);
  EXPECT_GT(hud().firstSlot.fill->fillAmount(), 0);
  EXPECT_NEAR(hud().firstSlot.fill->fillAmount(), player().items[0]->charge, 0.02f);
}

TEST_F(HudTest, ASlotShowsItsItemOnlyWhileThatIsEquipped) {
  // In the last row the equipped item has been swapped into the second slot, so that slot shows it
  // and the first shows nothing.
  const struct {
    const char* states;
    bool swapSlots, firstShown, secondShown;
  } cases[] = {{"[2, 0]", false, true, false},
               {"[0, 2]", false, false, true},
               {"[2, 2]", true, true, true},
               {"[2, 0]", true, false, true}};
  for (const auto& c : cases) {
    StartWithSave(Format(R"({{"itemStates": {}}})", c.states));
    StartLevel(kMap);
    if (c.swapSlots) std::swap(player().firstSlot, player().secondSlot);
    Step();
    const auto row = Format("{}{}", c.states, c.swapSlots ? " swapped" : "");
    for (const HudItemSlot* slot : {&hud().firstSlot, &hud().secondSlot}) {
      const bool shown = slot == &hud().firstSlot ? c.firstShown : c.secondShown;
      EXPECT_EQ(slot->icon->enabled(), shown) << row;
      EXPECT_EQ(slot->fill->enabled(), shown) << row;
    }
  }
}

TEST_F(HudTest, AnnouncesEachStreakOnceUntilAllHaveBeenReached) {
  StartLevel(kMap);
  hud().streakThresholds = {10, 25, 50};
  // A jump from 9 to 30 passes 10 and 25 but announces the higher one alone. The later 25 is
  // silent, as it was reached before. After 50 all three are done and the round starts anew, so 10
  // speaks at last.
  const struct {
    int streak;
    const char* notice;
  } steps[] = {{9, ""},
               {30, "• Glowing! •\n30 sparks in a row"},
               {0, ""},
               {25, ""},
               {50, "• Dazzling! •\n50 sparks in a row"},
               {0, ""},
               {10, "• Glimmering! •\n10 sparks in a row"}};
  for (const auto& step : steps) {
    run().streak = step.streak;
    Step();
    EXPECT_EQ(Notice(), step.notice) << step.streak;
    // A notice left open would be read again in the next row.
    hud().DismissNotice();
  }
  EXPECT_EQ(run().bestStreak, 50);
}

TEST_F(HudTest, AOnceNoticeKeepsKeyedNoticesAwayUntilItCloses) {
  StartLevel(kMap);
  HudController::ShowNoticeKeyOnce("pause.resume");
  Step();
  // Refused while the once notice is open. ShowNotice below is not held back.
  HudController::ShowNoticeKey("pause.settings");
  EXPECT_EQ(Notice(), "Resume");
  hud().ShowNotice("Direct");
  EXPECT_EQ(Notice(), "Direct");

  ASSERT_TRUE(RunUntil([] { return Notice().empty(); }, 4));
  Step();
  HudController::ShowNoticeKey("pause.settings");
  EXPECT_EQ(Notice(), "Settings");
}

TEST_F(HudTest, ShowsEveryExtraLifeForAMoment) {
  StartLevel(kMap);
  for (int life = 0; life < 2; ++life) {
    LevelRun::AddLife();
    EXPECT_TRUE(hud().extraLifeMarker->activeInHierarchy());
    RunFor(2.5f);
    EXPECT_FALSE(hud().extraLifeMarker->activeInHierarchy());
  }
}

TEST_F(HudTest, TheSidePanelSlidesInByKeyOrMouseAndMakesWayForThePause) {
  GameManager::SetLanguage(1);
  StartLevel(kMap);
  // Gives the slide 0.4 s, then asks whether the panel's middle is left of the screen's right
  // edge.
  const auto settlesInView = [this] {
    RunFor(0.4f);
    return ScreenPointOf(hud().panelAnimator->gameObject()).x < static_cast<float>(Screen::width());
  };
  Tap(KeyCode::Tab);
  EXPECT_TRUE(settlesInView());
  EXPECT_EQ(CutOffTexts(), std::vector<std::string>{});

  GameManager::SetPaused(true);
  // Had this key counted during the pause, the panel would have been closed and would not come
  // back afterwards.
  Tap(KeyCode::Tab);
  EXPECT_FALSE(settlesInView());
  GameManager::SetPaused(false);
  EXPECT_TRUE(settlesInView());

  ClickOn(Find("Side/Panel/Close"));
  EXPECT_FALSE(settlesInView());
  Find("Hud/Side").SetActive(false);
  Tap(KeyCode::PadBack);
  EXPECT_FALSE(hud().panelOpen);
}

TEST_F(HudTest, ThePauseKeysOpenAndCloseTheMenu) {
  StartLevel(kMap);
  for (const KeyCode key : {KeyCode::Escape, KeyCode::PadStart, KeyCode::PadStart}) {
    Tap(key);
    RunFor(0.2f);
    EXPECT_TRUE(GameManager::Instance->paused);
    EXPECT_EQ(SelectedName(), "Resume");
    Tap(key);
    EXPECT_TRUE(GameManager::IsGameplayActive());
    EXPECT_FALSE(IsShown("Pause Menu/Menu"));
  }
}

TEST_F(HudTest, NoticesAndPromptsKeepOutOfThePauseMenu) {
  StartLevel("########\n#Ps..LL#\n########",
             R"({"s": {prefab: props/sign, with: {text: level_01.geese}}})");
  RunFor(0.5f);
  hud().ShowNotice("A notice");
  RunFor(0.5f);
  const auto shown = [](std::string_view text) {
    return std::ranges::count(ShownTexts(), text) > 0;
  };
  const std::string prompt = LocalizationTable::GetLine("prompt.read");
  ASSERT_TRUE(shown("A notice") && shown(prompt));

  Tap(KeyCode::Escape);
  RunFor(0.2f);
  EXPECT_TRUE(shown("A little rest"));
  EXPECT_FALSE(shown("A notice"));
  EXPECT_FALSE(shown(prompt));

  Tap(KeyCode::Escape);
  EXPECT_TRUE(shown("A notice") && shown(prompt)) << "they stayed hidden after the pause";
}

TEST_F(HudTest, TheMouseAlonePausesAndRestarts) {
  StartLevel(kMap);
  Step();
  const Ref<LevelRun> first = run();
  ClickOn(Find("Playing/Pause"));
  ClickOn(Find("Body/Restart"));
  ASSERT_TRUE(RunUntil([&] { return !first; }, 2));
  RunFor(1);
  EXPECT_TRUE(FinishDialogue());
}

TEST_F(HudTest, ALostLevelCanBeTriedAgainOrLeft) {
  // Both buttons end the old run, so the scene name tells them apart: Again loads the same level,
  // Leave the title.
  for (const auto& [button, scene] : {std::pair{"Again", "test_level"}, {"Leave", "title"}}) {
    StartLevel(kMap);
    const Ref<LevelRun> first = run();
    Find("Level/Lost").SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(GameManager::IsGameplayActive());
    Choose(Find(std::string("Lost/Dialog/Panel/Body/") + button), Device::Pad);
    ASSERT_TRUE(RunUntil([&] { return !first; }, 2));
    EXPECT_EQ(SceneManager::activeSceneName(), scene);
    RunFor(1);
  }
}

TEST_F(HudTest, TheCountdownRunsOutOnTheLevelClockAndOutlastsAPause) {
  StartLevel(kMap, {}, "- {prefab: level/countdown_bar, with: {duration: 3}}");
  CountdownBar& bar = Find<CountdownBar>("Countdown/Bar");
  float finishedAt = 0;
  bar.onFinished.AddListener(&bar, [&] { finishedAt = run().elapsed; });
  // Starting the clock at 1 shows that the bar counts from its own activation: 1 + 3 gives 4 for
  // the finish.
  run().elapsed = 1;
  Find("Countdown").SetActive(true);
  RunFor(1);
  const float early = bar.fill->fillAmount();

  GameManager::SetPaused(true);
  RunFor(5);
  EXPECT_FALSE(bar.gameObject().activeSelf());
  GameManager::SetPaused(false);
  RunFor(1);
  // About two thirds are left after the first second and one third now, as the five paused seconds
  // do not count: 0.33 is below 0.67 * 0.7 = 0.47.
  EXPECT_LT(bar.fill->fillAmount(), early * 0.7f);
  EXPECT_GT(bar.fill->fillAmount(), 0);
  RunFor(2);
  EXPECT_NEAR(finishedAt, 4, 0.05f);
  EXPECT_NEAR(bar.fill->fillAmount(), 0, 0.001f);
}

TEST_F(HudTest, TheProgressBarCompletesOnceByStepsAlone) {
  StartLevel(kMap, {}, "- {prefab: level/progress_bar, active: true, with: {step: 0.5}}");
  CountdownBar& bar = Find<CountdownBar>("Progress/Bar");
  int completions = 0;
  bar.onCompleted.AddListener(&bar, [&] { ++completions; });
  RunFor(0.5f);
  bar.Step();
  RunFor(1);
  EXPECT_NEAR(bar.fill->fillAmount(), 0.5f, 0.001f);
  EXPECT_EQ(completions, 0);
  bar.Step();
  // This third step goes past the end: the fill stays at 1 and completion is not reported again.
  bar.Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(bar.fill->fillAmount(), 1);
}

TEST_F(HudTest, MarkersHoverOverNearCharactersAndPointAtFarOnes) {
  // N is far above the player, n is near, and e is far to the right. A view distance of 0 and no
  // waypoints keep them in place.
  StartLevel("N......\n.......\n.......\n.......\n.......\nP..n..e",
             "Nne: {prefab: characters/goose, overrides: {Body: {components: "
             "{PatrolNpc: {viewDistance: 0, waypoints: ~}}}}}");
  RunFor(2);
  const NpcIndicators& indicators = Find<NpcIndicators>("Player/Indicators");
  // In registry order N, n, e. A marker at 0 degrees points down, so 180 points up at N and 90
  // points right at e. Far ones sit 64 from the player, the near one 32 above its character.
  const struct {
    Vector2 offset;
    float degrees;
  } expected[] = {{{0, 64}, 180}, {{0, 32}, 0}, {{64, 0}, 90}};
  ASSERT_EQ(indicators.screenMarkers.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const RectTransform& marker = *indicators.screenMarkers[i];
    const CharacterMotor& motor = *Npc::Registry[i]->motor;
    EXPECT_LT(Vector2::Distance(marker.anchoredPosition(), expected[i].offset), 1);
    // Angles may come back as just under 360, and DeltaAngle treats 359.5 and 0 as half a degree
    // apart.
    EXPECT_NEAR(Mathf::DeltaAngle(marker.transform().eulerAngles().z, expected[i].degrees), 0, 1);
    const Vector3 over = (i == 1 ? motor.transform() : player().transform()).position();
    EXPECT_NEAR(marker.anchorMin().x * static_cast<float>(Screen::width()),
                Camera::main()->WorldToScreenPoint(over).x, 2);
    EXPECT_EQ(indicators.worldMarkers[i]->source, motor.CurrentRenderer());
  }

  Npc::Registry[0]->gameObject().SetActive(false);
  Step();
  // Markers are dealt out from the front of the registry: with two characters left, the last
  // marker goes dark, not the first.
  EXPECT_TRUE(indicators.screenMarkers[1]->gameObject().activeSelf());
  EXPECT_FALSE(indicators.screenMarkers[2]->gameObject().activeSelf());
  EXPECT_FALSE(indicators.worldMarkers[2]->gameObject().activeSelf());
}

}  // namespace
}  // namespace hedgelight
