/*
 * Drives the hero's blink and boost by key taps on the bare lawn. What the hero owns comes from a
 * save, written before the scene is opened, and the expected speeds and distances come from the
 * levels in the lawn's YAML. Space first aims the blink and then carries it out, while F starts
 * the boost. Time is stepped by hand, so drain and recharge can be checked to a fraction of a
 * second.
 */
#include "engine/host/format.h"
#include "gameplay/abilities/blink_ability.h"
#include "gameplay/abilities/boost_ability.h"
#include "gameplay/bare_level_test.h"
#include "gameplay/level/magnet_pickup.h"

namespace hedgelight {
namespace {

class AbilityTest : public BareLevelTest {
 protected:
  // Equips both items, with the blink at level 0 and the boost at level 1. The motor is pointed
  // along +x, the way the blinks are then measured.
  void OpenEquipped(const std::string& objects = "") {
    StartWithSave(R"({"totalScore": 9000, "itemStates": [2, 2], "itemUpgrades": [0, 1]})");
    Open(objects);
    motor().input = Vector2::right;
    RunFor(0.2f);
  }
};

TEST_F(AbilityTest, TheBoostUsesItsOwnUpgradeThenDrainsAndRefills) {
  OpenEquipped();
  BoostAbility& boost = Find<BoostAbility>("Boost");
  Tap(KeyCode::F);
  // Level 1 doubles the run speed of 4. The blink's upgrade, level 0, would have given 4 * 1.5 =
  // 6.
  EXPECT_EQ(player().runSpeed, 8);
  EXPECT_TRUE(player().running);
  // Just past the one second of drain. The next tap falls in the two seconds of recharge and is
  // refused.
  RunFor(1.1f);
  EXPECT_EQ(player().runSpeed, 4);

  int refusals = 0;
  boost.onRefused.AddListener(&boost, [&] { ++refusals; });
  Tap(KeyCode::F);
  EXPECT_EQ(refusals, 1);
  RunFor(2);
  EXPECT_TRUE(boost.ready);
}

// Only state 2 lets an item act; 1 is not enough. Both keys are tapped, so the item gets its turn
// from either slot. These saves name no upgrades, so a boost gives level 0's 4 * 1.5 = 6.
TEST_F(AbilityTest, OnlyAnEquippedItemActsWhicheverSlotHoldsIt) {
  const struct {
    const char* states;
    bool swapSlots, blinks, boosts;
  } cases[] = {{"[2, 0]", false, true, false},
               {"[0, 2]", false, false, true},
               {"[1, 2]", false, false, true},
               {"[2, 2]", false, true, true},
               {"[2, 0]", true, true, false}};
  for (const auto& c : cases) {
    StartWithSave(Format(R"({{"totalScore": 9000, "itemStates": {}}})", c.states));
    Open();
    if (c.swapSlots) std::swap(player().firstSlot, player().secondSlot);
    RunFor(0.2f);
    Tap(KeyCode::Space);
    Tap(KeyCode::F);
    const auto row = Format("{}{}", c.states, c.swapSlots ? " swapped" : "");
    EXPECT_EQ(Find<BlinkAbility>("Blink").armed, c.blinks) << row;
    EXPECT_EQ(Find<BoostAbility>("Boost").active, c.boosts) << row;
    EXPECT_EQ(player().runSpeed, c.boosts ? 6 : 4) << row;
  }
}

TEST_F(AbilityTest, WithNothingEquippedABoostNeitherStartsNorCostsThePlayerItsSpeed) {
  Open();
  BoostAbility& boost = Find<BoostAbility>("Boost");
  // Cancelling a boost that never started must leave the walk speed at the 2 it was set up with.
  boost.Cancel();
  RunFor(8);
  Tap(KeyCode::F);
  EXPECT_FALSE(boost.active);
  EXPECT_EQ(player().walkSpeed, 2);
}

// A wall at 24 has its near face at 23.5, and the hero stops half a unit before it, at 23, with
// room for its radius of 0.4. From a wall at 21 it is already that close and goes nowhere. The
// fence is on the same layer and differs only in its name, which lets the blink through.
TEST_F(AbilityTest, ABlinkAimsFirstAndStopsShortOfWhatItCannotPass) {
  const struct {
    std::string obstacle;
    float distance;
  } cases[] = {{"", 8}, {Wall(24), 3}, {Wall(24, "Passable fence"), 8}, {Wall(21), 0}};
  for (const auto& c : cases) {
    OpenEquipped(c.obstacle);
    Tap(KeyCode::Space);
    EXPECT_EQ(Travelled(), Vector3::zero);
    Tap(KeyCode::Space);
    EXPECT_NEAR(Travelled().x, c.distance, 0.01f) << c.obstacle;
  }
}

TEST_F(AbilityTest, APauseDisarmsTheBlink) {
  OpenEquipped();
  Tap(KeyCode::Space);
  GameManager::SetPaused(true);
  // The blink is disarmed by a frame that runs while paused, so one has to be stepped.
  Step();
  EXPECT_FALSE(Find<BlinkAbility>("Blink").armed);
}

// The blink runs along z = 20, so Near lies 1.4 to the side and Far 1.6: the reach ends between
// them. Gone lay right on the path.
TEST_F(AbilityTest, ABlinkPullsInThePickupsOnItsWayAndSkipsDestroyedOnes) {
  OpenEquipped(R"(
- {name: Gone, position: [22, 0.05, 20], components: {MagnetPickup: {}}}
- {name: Near, position: [24, 0.05, 21.4], components: {MagnetPickup: {}}}
- {name: Far, position: [24, 0.05, 21.6], components: {MagnetPickup: {}}}
)");
  Destroy(Find("Gone"));
  Tap(KeyCode::Space);
  Tap(KeyCode::Space);
  RunFor(0.5f);
  EXPECT_EQ(Find("Near").transform().position(), player().transform().position());
  EXPECT_FALSE(Find<MagnetPickup>("Far").attracted);
}

}  // namespace

}  // namespace hedgelight
