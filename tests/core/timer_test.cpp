/*
 * Steps the game in fixed slices and looks at which timer callbacks ran, what the timer shows and
 * what TimerManager still lists. Timers are found by id, so several tests reuse one to see whether
 * the old timer is restarted or replaced. Others change the list or the callbacks from within a
 * callback, or destroy the object whose runner made the timer.
 */
#include "core/timers/game_time_util.h"
#include "core/timers/timed_event_runner.h"
#include "core/timers/timer_manager.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"

namespace hedgelight {
namespace {

using TimerTest = GameTest;

TEST_F(TimerTest, ACountdownTicksOnWholeSecondsAndFinishesOnce) {
  std::string heard;
  TimerManager::CreateCountdown(
      "fuse", 3, [&] { heard += "tick"; }, [&] { heard += "done"; });
  for (int step = 0; step < 7; ++step) {
    Step(0.5f);
    heard += ',';
  }
  // A tick comes when the whole part of the time left changes: 3 to 2.5 ticks, 2.5 to 2 doesn't.
  // The step from 0.5 to 0 reports only the finish.
  EXPECT_EQ(heard, "tick,,tick,,tick,done,,");
}

TEST_F(TimerTest, ACountUpSplitsItsTimeAndStopsAtAHundredHours) {
  const auto timer = TimerManager::CreateTimer("clock", true, 2);
  timer->Reset(3722.25f, TimerDirection::Up);
  Step(0.5f);
  // At rate 2 the half second adds 1, giving 3723.25: 1 hour, 2 minutes and 3.25 seconds.
  // WholeSeconds leaves out the hour, so 2 * 60 + 3 = 123.
  EXPECT_EQ(timer->FormatClock(), "01:02:03");
  EXPECT_EQ(timer->FormatSecondsMillis(), "03:250");
  EXPECT_EQ(timer->WholeSeconds(), 123);

  timer->Reset(100 * 3600, TimerDirection::Up);
  StepFrames(2);
  EXPECT_FALSE(timer->running());
}

TEST_F(TimerTest, ATakenIdRestartsACountUpButIsReplacedByACountdown) {
  const auto first = TimerManager::CreateTimer("clock", true, 1);
  StepFrames(4, 0.5f);
  EXPECT_EQ(TimerManager::CreateTimer("clock", false, 9), first);
  StepFrames(2, 0.5f);
  // Two half seconds at the kept rate of 1; the new rate would have given 9.
  EXPECT_EQ(first->seconds, 1);

  const auto second = TimerManager::CreateCountdown("clock", 5, {}, {});
  EXPECT_EQ(TimerManager::timers, std::vector{second});
}

TEST_F(TimerTest, ACountUpMadeAgainTicksForItsNewOwner) {
  constexpr char kClock[] = R"(
- name: Clock
  components:
    TimedEventRunner: {timerId: clock, onTick: [{call: GameManager.SetBusy, with: true}]}
)";
  Destroy(Build(kClock));
  Step(0.5f);
  Build(kClock);
  StepFrames(3, 0.5f);
  EXPECT_TRUE(GameManager::Instance->busy);
  EXPECT_EQ(TimerManager::timers.size(), 1u);
}

TEST_F(TimerTest, CallbacksMayChangeTheListAndTheirOwnTimer) {
  int finishes = 0;
  const auto crowd = [] {
    TimerManager::ClearAll();
    for (int i = 0; i < 50; ++i) TimerManager::CreateTimer(std::to_string(i), true, 1);
  };
  // One step of 2 seconds runs both callbacks: the tick empties and refills the list while it is
  // being updated, and the removed fuse still has to finish.
  TimerManager::CreateCountdown("fuse", 1, crowd, [&] { ++finishes; });
  StepFrames(2, 2.0f);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(TimerManager::Exists("fuse"));

  int ticks = 0;
  TimerCallback once;
  // Removes itself while the callbacks are being run; the counter added after it must not be
  // skipped, hence 2 ticks in 2 frames.
  once = [&] { TimerManager::Find("0")->RemoveCallbacks(std::exchange(once, {}), {}); };
  TimerManager::Find("0")->AddCallbacks(once, {});
  TimerManager::Find("0")->AddCallbacks([&] { ++ticks; }, {});
  StepFrames(2, 1.0f);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, ARunnerHidesAtZeroAndItsTimerMayOutliveIt) {
  GameObject& fuse = Build(R"(
- name: Fuse
  components:
    TimedEventRunner: {timerId: fuse, countdownSeconds: 2, onFinished: [{call: GameManager.SetBusy, with: true}]}
    Text: {}
    TimerText: {timerId: fuse, text: .}
)");
  Step(0.5f);
  EXPECT_EQ(fuse.GetComponent<Text>()->text(), "01:500");
  StepFrames(3, 0.5f);
  EXPECT_FALSE(fuse.activeSelf());
  EXPECT_TRUE(GameManager::Instance->busy);

  GameManager::SetBusy(false);
  fuse.SetActive(true);
  Destroy(fuse);
  // These 2.5 seconds outlast a countdown of 2. The timer is still listed but stopped, and its
  // finish no longer reaches GameManager.
  StepFrames(5, 0.5f);
  EXPECT_FALSE(TimerManager::Find("fuse")->running());
  EXPECT_FALSE(GameManager::Instance->busy);
}

TEST_F(TimerTest, ThePhysicsStepFollowsTheTimeScale) {
  GameTimeUtil::SetTimeScale(0.5f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.01f);
  GameTimeUtil::SetTimeScale(0);
  EXPECT_TRUE(GameTimeUtil::IsPaused());
}

}  // namespace
}  // namespace hedgelight
