/*
 * Checks two mechanics driven by chance, and takes the chance out where it can. The foreman's
 * delay gets equal limits, so moles rise on a fixed beat once the watched fire is out. The event
 * pool is fired often enough for its spread to show.
 */
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/mechanics/random_activator.h"
#include "gameplay/mechanics/random_event_pool.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class ChanceTest : public LevelTest {
 protected:
  void StartMoles() {
    StartLevel("P.f.b.m", R"(
"b": props/brazier
"f": {prefab: moles/foreman, with: {watched: ../Brazier/Fire, delay: {min: 4, max: 4}}}
"m": {prefab: moles/mole, parent: Foreman/Crew})");
  }
  static bool IsMoleUp() { return Find("Crew/Mole").activeSelf(); }
};

TEST_F(ChanceTest, MolesComeUpAtOnceWhenTheFireIsOutAndAgainAfterEachDelay) {
  StartMoles();
  EXPECT_FALSE(RunUntil(IsMoleUp, 1));
  Find("Brazier/Fire").SetActive(false);
  Step();
  EXPECT_TRUE(IsMoleUp());

  // Three seconds here and 0.9 after the pause make 3.9 of the 4 second delay, so no mole may rise
  // yet. The next 0.3 seconds pass the mark. The three paused seconds must not count.
  RunFor(3);
  GameManager::SetPaused(true);
  EXPECT_FALSE(RunUntil(IsMoleUp, 3));
  GameManager::SetPaused(false);
  EXPECT_FALSE(RunUntil(IsMoleUp, 0.9f));
  ASSERT_TRUE(RunUntil(IsMoleUp, 0.3f));

  PlacePlayer(Cell(6, 0));
  EXPECT_FALSE(RunUntil([] { return player().frozen; }, 0.9f)) << "a second's warning";
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 0.4f));
}

TEST_F(ChanceTest, AForemanWithNothingLeftToWatchOnlyFacesThePlayer) {
  StartMoles();
  Destroy(Find("Brazier/Fire"));
  EXPECT_FALSE(RunUntil(IsMoleUp, 1));
  const SpriteRenderer& body = Find<SpriteRenderer>("Foreman/Body");
  EXPECT_FALSE(body.flipX);
  PlacePlayer(Cell(3, 0));
  Step();
  EXPECT_TRUE(body.flipX);
}

TEST_F(ChanceTest, ThePoolPicksOneOfItsEnabledMembersOrNone) {
  // With no member in the pool, the call has to do nothing.
  RandomEventPool::FireRandom();
  int picks[3] = {};
  for (int& count : picks) {
    const auto member =
        Build("- {components: {RandomEventPool: {}}}").GetComponent<RandomEventPool>();
    member->onPicked.AddListener(member.get(), [&count] { ++count; });
  }
  // Members keep the order in which they were built, so index 1 is the one counted in picks[1].
  // The sum of 40 below shows that no pick went to it or was lost.
  RandomEventPool::members[1]->SetEnabled(false);
  for (int i = 0; i < 40; ++i) RandomEventPool::FireRandom();
  EXPECT_GT(picks[0], 0);
  EXPECT_GT(picks[2], 0);
  EXPECT_EQ(picks[0] + picks[2], 40);

  LoadScene("credits");
  EXPECT_TRUE(RandomEventPool::members.empty());
}

}  // namespace
}  // namespace hedgelight
