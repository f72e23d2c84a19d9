#include "support/input_helpers.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

/// How frames come, as players meet them: steady, or at 60 a second with a long one now and then.
struct Pace {
  const char* name;
  float frame;
  float longFrameEvery = 0.0f;  ///< Seconds between long frames; none when 0.
};

constexpr float kLongFrame = 0.05f;
constexpr Pace kSixty{"60 fps", 1 / 60.0f};
constexpr Pace kPaces[] = {{"20 fps", 1 / 20.0f},
                           {"30 fps", 1 / 30.0f},
                           {"144 fps", 1 / 144.0f},
                           {"60 fps, jerky", 1 / 60.0f, 0.12f}};

/// One that runs after a hedgehog that stands still, in plain view, where it will see it.
struct Chaser {
  const char* name;
  const char* map;
  const char* legend;
  Vector3 cell;        ///< Where the hedgehog stands, in cells.
  float clock = 0.0f;  ///< The level clock's seconds when it gets there.
};

constexpr char kGoose[] = R"("1": {name: Goose, prefab: characters/goose}
"2": {parent: Goose/Route})";
constexpr char kGreylag[] = R"("1": {name: Goose, prefab: characters/greylag}
"2": {parent: Goose/Route})";

constexpr Chaser kChasers[] = {
    {"goose", "P....\n.....\n1...2", kGoose, {3, 0, 0}},
    {"greylag", "P....\n.....\n1...2", kGreylag, {3, 0, 0}},
    // Pressed into a corner of hedges, off the mesh, where a fast chaser pulled up out of reach.
    {"greylag in a corner", "#####\nP...#\n1..2#", kGreylag, {3.35f, 0, 1.35f}},
    {"fox",
     ",,,,,,,,,,\n,,,,,,,,,,\nf,,,,,,,,P",
     R"(f: {prefab: characters/fox, with: {routes: [Route]}, overrides: {Route: {children: [{}]}}})",
     {2.5f, 0, 0}},
    // It moves only behind the hedgehog's back, which is turned to it.
    {"gnome", "P.........g.........", R"("g": characters/gnome)", {14, 0, 0}},
    // It rises on the clock's next ten.
    {"pike",
     "P.............~~~~~\n..............~~p~~\n..............~~~~~",
     R"("p": [garden/deep_water, characters/pike])",
     {12.5f, 0, 1},
     9.5f},
};

constexpr float kGiveUp = 20.0f;

class ChaseTest : public LevelTest {
 protected:
  /// From the moment that the hedgehog stands there to the catch; `kGiveUp` when there is none.
  float SecondsToTheCatch(const Chaser& chaser, const Pace& pace) {
    StartLevel(chaser.map, chaser.legend);
    Tap(KeyCode::D);
    PlacePlayer(Cell(chaser.cell.x, chaser.cell.z));
    run().elapsed = chaser.clock;
    float elapsed = 0.0f;
    float sinceLongFrame = 0.0f;
    while (!player().frozen && elapsed < kGiveUp) {
      float frame = pace.frame;
      if (pace.longFrameEvery > 0 && sinceLongFrame >= pace.longFrameEvery) {
        frame = kLongFrame;
        sinceLongFrame = 0.0f;
      }
      Step(frame);
      elapsed += frame;
      sinceLongFrame += frame;
    }
    return elapsed;
  }
};

TEST_F(ChaseTest, EveryChaserCatchesAStillHedgehogAsSoonAtAnyFrameRate) {
  for (const Chaser& chaser : kChasers) {
    const float usual = SecondsToTheCatch(chaser, kSixty);
    ASSERT_LT(usual, kGiveUp) << chaser.name << " at " << kSixty.name;
    for (const Pace& pace : kPaces) {
      const float seconds = SecondsToTheCatch(chaser, pace);
      std::printf("%s %s: %.2f (60: %.2f)\n", chaser.name, pace.name, seconds, usual);
      EXPECT_NEAR(seconds, usual, 1.0f) << chaser.name << " at " << pace.name;
    }
  }
}

}  // namespace
}  // namespace hedgelight
