/*
 * The first tests run a real level with one goose, feed Perception a frame at a time and compare
 * what it recalls with where the goose was. The danger field tests need no walking goose: they
 * build a Sighting by hand, wrap it in a Memory and ask DangerField about points around it.
 */
#include "playthrough/fair/perception.h"

#include <utility>
#include <vector>

#include "playthrough/fair/danger_field.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

class PerceptionTest : public LevelTest {
 protected:
  /// A goose that walks east along the bottom row, with room off the screen at both ends.
  void StartWithGooseAt(int column) {
    // The row is 40 wide and the route ends six columns on from its start, so the column must lie
    // between 1 and 33.
    std::string row(40, '.');
    row[0] = 'P';
    row[column] = '1';
    row[column + 6] = '2';
    StartLevel(row, R"("1": {name: Ada, prefab: characters/goose}
"12": {parent: Ada/Route})");
  }
  static Vector3 Goose() { return Find("Ada/Body").transform().position(); }
};

TEST_F(PerceptionTest, KnowsOnlyTheCharactersOnTheScreen) {
  const struct {
    int column;
    bool seen;
  } cases[] = {{4, true}, {30, false}};
  for (const auto& c : cases) {
    StartWithGooseAt(c.column);
    Perception perception;
    // The frames have to add up to more than the reaction asked for below, or Recall would have no
    // glimpse old enough to return.
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      perception.Look();
    }
    EXPECT_EQ(perception.Recall(0.25f).characters.size(), c.seen ? 1u : 0u) << c.column;
  }
}

TEST_F(PerceptionTest, ActsOnWhereACharacterWasAReactionTimeAgo) {
  StartWithGooseAt(3);
  Perception perception;
  std::vector<std::pair<float, Vector3>> seen;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    perception.Look();
    seen.emplace_back(Time::time(), Goose());
  }
  for (const float reaction : {0.2f, 0.35f}) {
    // Ends up as the last place at or before the cutoff, since the list is in time order. Recall
    // picks its glimpse by the same rule.
    Vector3 then;
    for (const auto& [time, place] : seen) {
      if (time <= Time::time() - reaction) then = place;
    }
    const Memory memory = perception.Recall(reaction);
    ASSERT_EQ(memory.characters.size(), 1u);
    EXPECT_LT(Vector3::Distance(memory.characters[0].position, then), 0.001f) << reaction;
    // The goose must have walked on since, or a Recall that ignored the reaction time would pass
    // as well.
    EXPECT_GT(Vector3::Distance(memory.characters[0].position, Goose()), 0.3f) << reaction;
  }
}

/// A goose at the origin's side of the boot scene, looking along x, and what it threatens.
class DangerFieldTest : public GameTest {
 protected:
  static Sighting Goose() {
    Sighting goose;
    goose.position = {20, 0.05f, 20};
    goose.facing = Vector3::right;
    goose.reach = 5;
    goose.halfAngle = 45;
    goose.senses = true;
    return goose;
  }
  static bool IsSafe(const Sighting& goose, Vector3 offset) {
    // The field is built for the very moment of the sighting, so the goose has had no time to move
    // from where it was seen.
    const DangerField field(Memory{{goose}, {}, {}}, goose.seenAt);
    return field.IsSafe(goose.position + offset, 0.0f);
  }
};

TEST_F(DangerFieldTest, KeepsOutOfConesAndReachButNotOfWhatCantCatch) {
  Sighting frozen = Goose();
  frozen.frozen = true;
  Sighting resting = Goose();
  resting.senses = false;
  // Copied from the resting goose, so its cone is off too and only the bubbles tell the two apart.
  Sighting stirring = resting;
  stirring.stirring = true;
  Sighting chasing = Goose();
  chasing.chasing = true;
  // The goose looks along x with a reach of 5 and 45 degrees to either side. The first offset is
  // about 4.6 away and 13 degrees off, so inside the cone. At its side, 1.5 is unsafe though 90
  // degrees off, while 3 behind is safe until it gives chase. A resting lurker is harmless even at
  // 1, but bubbles make 2.5 unsafe.
  const struct {
    const char* what;
    Sighting goose;
    Vector3 offset;
    bool safe;
  } cases[] = {
      {"ahead in the cone", Goose(), {4.5f, 0, 1}, false},
      {"beyond the cone", Goose(), {7.5f, 0, 0}, true},
      {"behind it", Goose(), {-3, 0, 0}, true},
      {"at its side, too near", Goose(), {0, 0, 1.5f}, false},
      {"frozen", frozen, {3, 0, 0}, true},
      {"a fin in the water", resting, {1, 0, 0}, true},
      {"bubbling water", stirring, {2.5f, 0, 0}, false},
      {"behind a chaser", chasing, {-4, 0, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafe(c.goose, c.offset), c.safe) << c.what;
}

}  // namespace
}  // namespace hedgelight
