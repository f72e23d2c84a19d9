/*
 * Follows a magpie from the moment it is startled until it has flown off, and checks its place,
 * fading, sound, view and sorting on the way. Startle has to come first: it builds the level,
 * brings the player close until the ride has a goal, and takes the player away again. Later times
 * are counted from there, so a change to any stage of the ride shifts the checks after it.
 */
#include "gameplay/mechanics/path_ride.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/presentation/depth_order.h"
#include "gameplay/presentation/sprite_sheet.h"
#include "gameplay/presentation/sprite_sheet_animator.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

// The ride starts at Cell(6, 5) and passes (10, 5), (10, 2) and (6, 2) to end at (6, 0), through
// the wicket at (6, 1). The "s" lies on the first stretch, while the "x" at (7, 3) is one row off
// the third.
constexpr char kMap[] = R"(P.....m.s.1
...........
.......x...
......3...2
.....#w#...
......4....)";

constexpr char kLegend[] = R"(
"m": magpie/magpie
"1234": {parent: Magpie/Route}
"s": {name: On Route, prefab: magpie/sparks, parent: Magpie/Loot}
"x": {name: Off Route, prefab: magpie/sparks, parent: Magpie/Loot}
"w": {prefab: magpie/locked_wicket, parent: Magpie/Loot})";

class PathRideTest : public LevelTest {
 protected:
  /// Leaves the player well out of the way, and the ride in its first frames.
  void Startle() {
    StartLevel(kMap, kLegend);
    ride = Find<PathRide>("Magpie/Ride");
    PlacePlayer(Cell(5, 5));
    ASSERT_TRUE(RunUntil([&] { return bool(ride->goal); }, 1));
    PlacePlayer(Cell(0, 5));
  }
  float DistanceTo(float column, float row) const {
    return Vector3::Distance(ride->rider->position(), Cell(column, row));
  }

  Ref<PathRide> ride;
};

TEST_F(PathRideTest, DropsInTravelsHopsTakesItsLootAndFliesOff) {
  Startle();
  RunFor(0.25f);
  EXPECT_NEAR(ride->currentRenderer->color.a, 0.5f, 0.1f);
  EXPECT_NEAR(DistanceTo(6, 5), 2.0f, 0.3f);
  EXPECT_EQ(ride->views[0]->sheet->orderOffset, -128);
  // With the first 0.25 this makes 2.4 seconds: the bird has landed at full size but not yet set
  // off, so its ride is still silent.
  RunFor(2.15f);
  EXPECT_LT(DistanceTo(6, 5), 0.1f);
  EXPECT_EQ(ride->rider->localScale(), Vector3::one);
  EXPECT_EQ(ride->views[0]->sheet->orderOffset, 0);
  EXPECT_EQ(ride->rideAudio->volume, 0.0f);

  RunFor(1.1f);
  EXPECT_NEAR(DistanceTo(9, 5), 0.0f, 0.4f);
  EXPECT_NEAR(ride->rideAudio->volume, 1.0f, 0.1f);
  EXPECT_FALSE(Find("On Route/Sparks").activeSelf());
  EXPECT_TRUE(Find("On Route/Theft").activeSelf());

  ASSERT_TRUE(RunUntil([&] { return ride->goalIndex == 2; }, 1));
  // Stops the game near the top of the hop, half a cell above the goal at (10, 5). A hop that
  // ignored the pause would be long over after three seconds.
  RunFor(0.32f);
  GameManager::SetPaused(true);
  RunFor(3);
  EXPECT_LT(DistanceTo(10, 5.5f), 0.1f) << "held at the top of its hop";
  GameManager::SetPaused(false);

  ASSERT_TRUE(RunUntil([&] { return ride->endObject->gameObject().activeSelf(); }, 8));
  EXPECT_FALSE(ride->rideObject->activeSelf());
  EXPECT_FALSE(Find("Wicket/Bars").activeSelf());
  EXPECT_TRUE(Find("Off Route/Sparks").activeSelf());
  RunFor(1.3f);
  EXPECT_EQ(ride->currentRenderer->color.a, 0.0f);
  EXPECT_TRUE(ride->gameObject().activeSelf());
  RunFor(0.4f);
  EXPECT_FALSE(ride->gameObject().activeSelf());
}

TEST_F(PathRideTest, SortsByItsPlaceAgainAfterEveryHop) {
  Startle();
  for (int nextGoal = 2; nextGoal <= 4; ++nextGoal) {
    ASSERT_TRUE(RunUntil([&] { return ride->goalIndex == nextGoal; }, 8)) << nextGoal;
    EXPECT_EQ(ride->views[0]->sheet->orderOffset, -128) << "in the air before goal " << nextGoal;
    // The goal index changes when the hop begins, and the routine ends when it lands. The extra
    // step then lets the sorting order be worked out afresh.
    ASSERT_TRUE(RunUntil([&] { return !ride->activeRoutine; }, 1)) << nextGoal;
    Step();
    for (const Ref<SpriteSheetAnimator>& view : ride->views) {
      EXPECT_EQ(view->sheet->orderOffset, 0) << "on the way to goal " << nextGoal;
    }
    const Transform& shown = ride->currentRenderer->transform();
    EXPECT_EQ(ride->currentRenderer->sortingOrder, DepthOrder(shown.position(), 0)) << nextGoal;
  }
}

TEST_F(PathRideTest, ShowsAndFadesExactlyTheViewForItsHeadingHoweverFastItTurns) {
  Startle();
  // The edges lie between 79 and 81 and between 99 and 101. Going from 10 straight to 101 skips
  // the middle view, which must not be left showing.
  const struct {
    float heading;
    int view;
  } turns[] = {{270, 2}, {10, 0}, {101, 2}, {99, 1}, {79, 0}, {81, 1}};
  for (const auto& turn : turns) {
    ride->rider->SetLocalEulerAngles({90, turn.heading, 0});
    ride->UpdateView();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(ride->views[i]->gameObject().activeSelf(), i == turn.view) << turn.heading;
    }
    EXPECT_EQ(ride->currentRenderer, ride->views[turn.view]->renderer) << turn.heading;
  }
}

TEST_F(PathRideTest, BowlsThePlayerOverOnlyOnceItHasSetOff) {
  Startle();
  // Puts the player right under the bird while it is still coming down and waiting, where touching
  // it must do nothing.
  PlacePlayer(Cell(6, 5));
  EXPECT_FALSE(RunUntil([] { return player().frozen; }, 2.3f));
  PlacePlayer(Cell(9, 5));
  EXPECT_TRUE(RunUntil([] { return player().frozen; }, 2));
}

}  // namespace
}  // namespace hedgelight
