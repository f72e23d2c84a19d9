/*
 * Plays one level for a full lap of its longest patrol as a warm-up, then requires that a second
 * lap take nothing from the heap while play goes on and a character really moves.
 */
#include "core/json/json_node.h"
#include "gameplay/npc/npc.h"
#include "playthrough/allocation_count.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

template <class Work>
std::size_t AllocationsOf(Work work) {
  const std::size_t before = AllocationCount();
  work();
  return AllocationCount() - before;
}

using SteadyFrameTest = LevelTest;

TEST_F(SteadyFrameTest, ParsesNoJsonAndAllocatesNothing) {
  // Even the least JSON needs the heap, so one count answers for both.
  ASSERT_GT(AllocationsOf([] { Json::Parse("{}"); }), 0u);

  constexpr float kLapSeconds = 30.0f;  // The longest patrol's.
  LoadScene("level_01");
  Step();
  ASSERT_TRUE(FinishDialogue());
  RunFor(kLapSeconds);
  // The listener copies each line into strings of its own, which would spoil the count.
  logListener.reset();

  const Transform& goose = Npc::Registry.front()->transform();
  const Vector3 start = goose.position();
  const int faults = Log::faultCount();
  EXPECT_EQ(AllocationsOf([&] { RunFor(kLapSeconds); }), 0u);
  EXPECT_EQ(Log::faultCount(), faults);
  EXPECT_TRUE(GameManager::IsGameplayActive());
  EXPECT_NE(goose.position(), start);
}

}  // namespace
}  // namespace hedgelight
