/*
 * Builds small event components from scene text and records what they fire. Add creates one object
 * with one component, Hear makes an event append a mark to a shared string, and TakeHeard returns
 * that string and empties it, so the order and number of marks tell which events ran. Listeners
 * are attached before the first frame, since some components fire at their start. The final test
 * covers FloatRange without a running game.
 */
#include "core/events/delayed_event.h"
#include "core/events/delayed_trigger.h"
#include "core/events/float_range.h"
#include "core/events/mobile_platform_event.h"
#include "core/events/selected_entry_events.h"
#include "core/language/list_text_joiner.h"
#include "core/save/save_value_events.h"
#include "engine/scene/type_info.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

class SceneEventsTest : public GameTest {
 protected:
  template <typename T>
  T& Add(const std::string& fields) {
    // Doubled braces stand for single ones in the result, as in "- {name: It, components:
    // {DelayedTrigger: {automatic: true}}}".
    const std::string yaml =
        Format("- {{name: It, components: {{{}: {{{}}}}}}}", TypeOf<T>().name, fields);
    return *Build(yaml).GetComponent<T>();
  }
  void Hear(Event<>& event, char mark = '!') {
    event.AddListener(this, [this, mark] { heard_ += mark; });
  }
  std::string TakeHeard() { return std::exchange(heard_, {}); }

 private:
  std::string heard_;
};

TEST_F(SceneEventsTest, AnAutomaticTriggerFiresAtStartAndWhenShownAgain) {
  auto& automatic = Add<DelayedTrigger>("automatic: true");
  auto& manual = Add<DelayedTrigger>("");
  Hear(automatic.onFire, 'a');
  Hear(manual.onFire, 'm');
  StepFrames(2);
  automatic.gameObject().Restart();
  // Trigger does nothing on a component that is not automatic, so no 'm' is heard. The second 'a'
  // comes from the restart of the object.
  manual.Trigger();
  EXPECT_EQ(TakeHeard(), "aa");
}

TEST_F(SceneEventsTest, OnlyARealTimeDelayRunsWhilePausedAndBlockingStopsEither) {
  auto& real = Add<DelayedTrigger>("automatic: true, delay: 2, realTime: true");
  auto& scaled = Add<DelayedTrigger>("automatic: true, delay: 2");
  Hear(real.onFire, 'r');
  Hear(scaled.onFire, 's');
  GameManager::SetPaused(true);
  RunFor(1.9f);
  EXPECT_EQ(TakeHeard(), "");
  // Paused time adds up to 2.1 seconds here, enough for the real-time delay of 2; the scaled one
  // has not advanced.
  RunFor(0.2f);
  EXPECT_EQ(TakeHeard(), "r");

  real.FireAfter(1);
  // Blocking drops the shot just scheduled, so the next 2.1 seconds bring only the scaled
  // trigger's mark.
  real.SetBlocked(true);
  GameManager::SetPaused(false);
  RunFor(2.1f);
  EXPECT_EQ(TakeHeard(), "s");
}

// The latch waits on two other triggers, and blocking either one is enough to keep Fire from being
// heard.
TEST_F(SceneEventsTest, ATriggerFiresOnlyWhileEachThatItWaitsOnIsOpen) {
  auto& latch = *Build(R"(
- {name: Latch, components: {DelayedTrigger: {whileOpen: [/Door, /Gate]}}}
- {name: Door, components: {DelayedTrigger: {}}}
- {name: Gate, components: {DelayedTrigger: {}}}
)")
                     .GetComponent<DelayedTrigger>();
  Hear(latch.onFire);
  const struct {
    bool doorBlocked, gateBlocked;
    const char* heard;
  } cases[] = {{false, false, "!"}, {true, false, ""}, {false, true, ""}};
  for (const auto& c : cases) {
    Find<DelayedTrigger>("Door").SetBlocked(c.doorBlocked);
    Find<DelayedTrigger>("Gate").SetBlocked(c.gateBlocked);
    latch.Fire();
    EXPECT_EQ(TakeHeard(), c.heard) << c.doorBlocked << c.gateBlocked;
  }
}

TEST_F(SceneEventsTest, ADelayedEventRepeatsFromTheStartUntilDisabled) {
  auto& repeater = Add<DelayedEvent>("");
  Hear(repeater.onFire);
  // With its default settings the event fires three times in 8.1 seconds. The equally long run
  // after disabling must add nothing.
  RunFor(8.1f, 0.1f);
  repeater.SetEnabled(false);
  RunFor(8, 0.1f);
  EXPECT_EQ(TakeHeard(), "!!!");
}

TEST_F(SceneEventsTest, ASavedNumberFiresTheEventsThatAreInUse) {
  // Index 1 picks 7 from [3,7], which is above 5, and finds nothing in [3], which counts as
  // missing. A plain number is compared whatever the index. For 4 nothing is heard, although
  // onBelow has a listener, because useBelow is not set; an empty save fires nothing at all.
  auto& events = Add<SaveValueEvents>("key: k, index: 1, value: 5, useAbove: true, useEqual: true");
  Hear(events.onAbove, '>');
  Hear(events.onBelow, '<');
  Hear(events.onEqual, '=');
  Hear(events.onMissing, '?');
  const std::pair<const char*, const char*> cases[] = {{"{k:[3,7]}", ">"}, {"{k:[3]}", "?"},
                                                       {"{k:5}", "="},     {"{k:4}", ""},
                                                       {"{k:null}", "?"},  {"", ""}};
  for (const auto& [save, expected] : cases) {
    GameManager::Instance->saveText = save;
    events.Evaluate();
    EXPECT_EQ(TakeHeard(), expected) << save;
  }
}

// The createAsArray flag matters only if the key is absent: index 2 then gives [0,0,4] or a plain
// 4. A value already there keeps its kind, so 1 becomes 4 and an array has one element replaced.
TEST_F(SceneEventsTest, SettingASavedNumberPadsItsArray) {
  const struct {
    const char* before;
    bool createAsArray;
    const char* after;
  } cases[] = {{"{}", true, R"({"k":[0,0,4]})"},
               {"{}", false, R"({"k":4})"},
               {"{k:1}", true, R"({"k":4})"},
               {"{k:[1,1,1,1]}", false, R"({"k":[1,1,4,1]})"}};
  auto& events = Add<SaveValueEvents>("key: k, index: 2");
  for (const auto& c : cases) {
    GameManager::Instance->saveText = c.before;
    events.createAsArray = c.createAsArray;
    events.SetValue(4);
    EXPECT_EQ(SaveText(), c.after);
  }
}

TEST_F(SceneEventsTest, ASelectionLastsUntilTheNextBoot) {
  // The choice is made before the component exists, so it must be kept outside it. The restart
  // sets it back to 0.
  SelectedEntryEvents::Select(1);
  auto& events = Add<SelectedEntryEvents>("entries: [[], []]");
  Hear(events.entries[0], '0');
  Hear(events.entries[1], '1');
  Step();
  EXPECT_EQ(TakeHeard(), "1");
  Restart();
  EXPECT_EQ(SelectedEntryEvents::selectedIndex, 0);
}

TEST_F(SceneEventsTest, OnlyPhonesGetTheMobileEvent) {
  using enum RuntimePlatform;
  for (const RuntimePlatform platform : {Windows, Android, IPhone}) {
    options.platform = platform;
    Restart();
    auto& events = Add<MobilePlatformEvent>("");
    // The marks belong to the fixture and outlast each restart, so the three platforms add up to
    // one string.
    Hear(events.onMobile, 'm');
    Hear(events.onOther, 'o');
    Step();
  }
  EXPECT_EQ(TakeHeard(), "omm");
}

TEST_F(SceneEventsTest, TheJoinerFramesEveryLine) {
  // The raw string passes a backslash and an n, which YAML turns into a line break inside double
  // quotes. The last line gets a comma as well.
  auto& joiner = Add<ListTextJoiner>(R"(source: "a\nb")");
  Step();
  EXPECT_EQ(joiner.result, R"(["a","b",])");
  joiner.listMode = true;
  joiner.Join();
  EXPECT_EQ(joiner.result, "- a\n- b\n");
}

TEST(FloatRangeTest, EverythingStaysBetweenTheEnds) {
  const FloatRange range(2, 5);
  EXPECT_EQ(range.Clamp(1), 2);
  EXPECT_EQ(range.Clamp(6), 5);
  EXPECT_EQ(range.Lerp(0.5f), 3.5f);
  // Without a limit this would be 2 + 1.5 * 3 = 6.5; the result stops at the upper end, which
  // Contains counts as inside.
  EXPECT_EQ(range.Lerp(1.5f), 5);
  EXPECT_TRUE(range.Contains(5));
  const Vector3 scale = range.RandomScale();
  EXPECT_TRUE(range.Contains(scale.x) && scale.y == scale.x && scale.z == scale.x);
}

}  // namespace
}  // namespace hedgelight
