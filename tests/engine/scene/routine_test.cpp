/*
 * Runs small coroutines on a Probe to check when waits resume and what ends a routine. The
 * routines report through pointers to the test's locals. StartCoroutine runs a routine up to its
 * first wait at once, which the frame counts below rely on.
 */
#include "engine/scene/probe.h"

namespace hedgelight {
namespace {

template <class Wait>
Routine SetAfter(Wait wait, bool* flag) {
  co_await wait;
  *flag = true;
}

// The function is taken by value, so it lives in the coroutine's own frame and survives the waits.
Routine CountFrames(
    int* count, std::function<void()> each = [] {}) {
  for (;;) {
    ++*count;
    each();
    co_await WaitForNextFrame{};
  }
}

Routine Failing() {
  co_await WaitForNextFrame{};
  throw std::runtime_error("stumbled");
}

Routine TwoPhases(bool* first, bool* afterSecond) {
  co_await SetAfter(WaitForSeconds{0.5f}, first);
  // Failing's exception comes out of this await, so the last line isn't reached.
  co_await Failing();
  *afterSecond = true;
}

Routine Nothing() { co_return; }

using RoutineTest = ProbeTest;

TEST_F(RoutineTest, OnlyRealTimeAndFramesGoOnDuringAPause) {
  Probe& probe = AddProbe("A");
  bool scaled = false, real = false, endOfFrame = false;
  probe.StartCoroutine(SetAfter(WaitForSeconds{1}, &scaled));
  probe.StartCoroutine(SetAfter(WaitForSecondsRealtime{1}, &real));
  probe.StartCoroutine(SetAfter(WaitForEndOfFrame{}, &endOfFrame));
  Time::SetTimeScale(0);
  // 59 frames end just short of a second of real time and the next one completes it; the scaled
  // wait gains nothing meanwhile.
  StepFrames(59);
  EXPECT_TRUE(endOfFrame);
  EXPECT_FALSE(real);
  Step();
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  Time::SetTimeScale(1);
  StepFrames(60);
  EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, AHandleIsEmptyOnlyWhenTheRoutineEndedAtOnce) {
  Probe& probe = AddProbe("A");
  bool done = false;
  EXPECT_FALSE(probe.StartCoroutine(Nothing()));
  const Coroutine handle = probe.StartCoroutine(SetAfter(WaitForNextFrame{}, &done));
  Step();
  EXPECT_TRUE(done);
  EXPECT_TRUE(handle);
}

TEST_F(RoutineTest, HidingOrStoppingEndsARoutineEvenFromInsideButDisablingDoesNot) {
  Coroutine handle;
  const struct {
    const char* what;
    std::function<void(Probe&)> act;
    // Passes expected after four frames: one at the start plus one a frame makes 5, while an act
    // that ends the routine in its second pass leaves 2.
    int steps;
  } cases[] = {{"disabled", [](Probe& p) { p.SetEnabled(false); }, 5},
               {"restarted", [](Probe& p) { p.gameObject().Restart(); }, 2},
               {"stopped", [&](Probe& p) { p.StopCoroutine(handle); }, 2},
               {"destroyed", [](Probe& p) { Destroy(p.gameObject()); }, 2}};
  for (const auto& c : cases) {
    const Ref<Probe> probe = AddProbe("A");
    int count = 0;
    // The stopped case captures handle by reference because it's only filled in here, one frame
    // before the second pass reads it.
    handle = probe->StartCoroutine(CountFrames(&count, [&] {
      if (count == 2) c.act(*probe);
    }));
    StepFrames(4);
    EXPECT_EQ(count, c.steps) << c.what;
    Destroy(probe);
  }
}

TEST_F(RoutineTest, PhasesRunInTurnAndAThrowEndsTheWhole) {
  bool first = false, afterSecond = false;
  AddProbe("A").StartCoroutine(TwoPhases(&first, &afterSecond));
  RunFor(1);
  EXPECT_TRUE(first);
  EXPECT_FALSE(afterSecond);
  EXPECT_EQ(TakeFaults(), std::vector<std::string>{"A: Probe: stumbled"});
}

TEST_F(RoutineTest, DelayedCallsRepeatUntilCancelled) {
  Probe& probe = AddProbe("A");
  int calls = 0;
  probe.fired.AddListener(&probe, [&] { ++calls; });
  probe.InvokeRepeating("Fire", 0, 4);
  // Calls fall at 0, 4 and 8 seconds, so three within 8.5.
  RunFor(8.5f);
  EXPECT_EQ(calls, 3);
  probe.CancelInvoke("Fire");
  RunFor(8);
  EXPECT_EQ(calls, 3);
  EXPECT_THROW(probe.Invoke("Misspelt", 1), std::invalid_argument);
  EXPECT_THROW(probe.InvokeRepeating("Fire", 0, 1e-6f), std::invalid_argument);
}

TEST_F(RoutineTest, AFixedStepOfZeroDoesNotHangTheFrame) {
  // With a step of zero, a loop catching up on 1000 seconds would never end, so a positive value
  // has to take its place.
  Time::SetFixedDeltaTime(0);
  Step(1000);
  EXPECT_GT(Time::fixedDeltaTime(), 0);
}

}  // namespace

}  // namespace hedgelight
