/*
 * Builds small gardens from rows of characters, lets NavMeshSurface bake them, and asks NavMesh
 * for nearby points and paths. The expected numbers follow from one rule: the mesh keeps 0.6 units
 * away from walls and from the edges of the floor. Doors and gates are obstacles that open and
 * close the baked mesh while it is in use. One long test walks many random trips, to show that
 * paths planned afresh in each frame do lead to the goal.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/host/format.h"
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

// The floor boxes have their top at y = 0, and points on the mesh lie this far above it.
constexpr float kMeshHeight = 0.05f;

float LengthOf(const NavMeshPath& path) {
  float length = 0;
  // Starting at 1 makes an empty path 0 long and avoids size() - 1, which would wrap round when
  // there are no corners.
  for (size_t i = 1; i < path.corners.size(); ++i)
    length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
  return length;
}

class NavMeshTest : public EngineTest {
 protected:
  /// Cells of 2 units, with the bottom left one at the origin.
  void BuildGarden(const std::vector<std::string>& rows) {
    // The long legend key puts a floor under each of its characters, and the keys after it add
    // what stands there. Only "~" has no floor and makes a hole. Of the things on the floor, "t",
    // "b" and "n" must not block the mesh: a trigger, a body that can move, and a layer that the
    // surface doesn't list.
    std::string yaml = R"(
- name: Garden
  components: {NavMeshSurface: {layers: [Ground, Wall]}}
  grid:
    cell: 2
    legend:
      "#.o/tbnd": {layer: Ground, components: {BoxCollider: {center: [0, -0.5, 0], size: [2, 1, 2]}}}
      "#": {name: Hedge, layer: Wall, components: {BoxCollider: {center: [0, 1, 0], size: [2, 2, 2]}}}
      "o": {layer: Wall, components: {SphereCollider: {radius: 0.7}}}
      "/": {layer: Wall, rotation: [0, 30, 0], components: {BoxCollider: {size: [2, 2, 1]}}}
      "t": {layer: Wall, components: {BoxCollider: {size: [2, 2, 2], isTrigger: true}}}
      "b": {layer: Wall, components: {BoxCollider: {size: [2, 2, 2]}, Rigidbody: {}}}
      "n": {layer: Npc, components: {BoxCollider: {size: [2, 2, 2]}}}
      "d": {name: Door, layer: Wall, components: {BoxCollider: {center: [0, 1, 0], size: [0.6, 2, 2]}, Rigidbody: {isKinematic: true}, NavMeshObstacle: {}}}
      "~": ~
    map: |
)";
    // The six spaces place the rows deeper than "map:", so YAML reads them as its text. The last
    // row lies at z = 0 and the first one farthest away.
    for (const std::string& row : rows) yaml += "      " + row + "\n";
    Build(yaml);
  }

  /// Moves as the characters do: replans, snaps to the mesh, heads for corner 1, and drops the part
  /// of its step that has a wall within half a unit.
  static bool Walk(Vector3 position, Vector3 goal, float stride) {
    NavMeshPath path;
    NavMesh::CalculatePath(position, goal, path);
    // The walk may be a fifth longer than the first plan, plus 2 units. A walker that gets stuck
    // or swings to and fro uses this up and fails instead of looping for ever.
    const float allowed = 1.2f * LengthOf(path) + 2;
    for (float walked = 0; walked < allowed; walked += stride) {
      if (Vector3::Distance(position, goal) < stride) return true;
      NavMesh::CalculatePath(position, goal, path);
      // Sliding along a wall can carry the walker off the mesh, so it is put back first. If there
      // is no mesh within 5 units, value() throws and the test fails.
      position = NavMesh::SamplePosition(position, 5).value();
      const Vector3 step = (path.corners.at(1) - position).normalized() * stride;
      // Both parts are tested from the same spot, so a move along x can't change the answer for z.
      // A part of zero length hits nothing and adds nothing.
      const Vector3 from = position;
      for (const Vector3 part : {Vector3{step.x, 0, 0}, Vector3{0, 0, step.z}}) {
        if (!Physics::Raycast(from, part, 0.5f)) position += part;
      }
    }
    return false;
  }
};

TEST_F(NavMeshTest, SamplesLieJustAboveTheFloorAndClearOfWallsAndEdges) {
  EXPECT_FALSE(NavMesh::SamplePosition({}, 5)) << "there is no surface yet";
  BuildGarden({"..#.t.b.n."});
  // The hedge at x = 4 begins at x = 3, so the nearest free point is 3 - 0.6 = 2.4. The floor ends
  // at z = 1, which gives 0.4. The fourth point is 4 units off along both x and z, about 5.7 in
  // all, and so out of reach.
  const struct {
    Vector3 asked;
    float reach;
    std::optional<Vector3> found;
  } cases[] = {{{1, 3, 0}, 5, Vector3{1, kMeshHeight, 0}},
               {{3.9f, 2, 0}, 5, Vector3{2.4f, kMeshHeight, 0}},
               {{0, 0, 4}, 5, Vector3{0, kMeshHeight, 0.4f}},
               {{-4.4f, 0, 4.4f}, 5, std::nullopt},
               {{8, 0, 0}, 0.1f, Vector3{8, kMeshHeight, 0}},
               {{12, 0, 0}, 0.1f, Vector3{12, kMeshHeight, 0}},
               {{16, 0, 0}, 0.1f, Vector3{16, kMeshHeight, 0}}};
  for (const auto& c : cases) {
    const std::optional<Vector3> found = NavMesh::SamplePosition(c.asked, c.reach);
    EXPECT_EQ(found, c.found) << ToString(c.asked) << " gave "
                              << ToString(found.value_or(Vector3{}));
  }
}

TEST_F(NavMeshTest, PathsAreCompletePartialOrInvalid) {
  BuildGarden({"...~.",  //
               ".#.~.",  //
               ".#.~."});
  NavMeshPath path;
  EXPECT_TRUE(NavMesh::CalculatePath({}, {4, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // The hedges fill x from 1 to 3 and z up to 3, so the path bends 0.6 outside their two upper
  // corners.
  EXPECT_EQ(path.corners, (std::vector<Vector3>{{0, kMeshHeight, 0},
                                                {0.4f, kMeshHeight, 3.6f},
                                                {3.6f, kMeshHeight, 3.6f},
                                                {4, kMeshHeight, 0}}));

  EXPECT_TRUE(NavMesh::CalculatePath({}, {8, 0, 1}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  // The hole begins at x = 5, so the path stops at 4.4, level with the goal it can't reach.
  EXPECT_EQ(path.corners.back(), (Vector3{4.4f, kMeshHeight, 1}));

  EXPECT_TRUE(NavMesh::CalculatePath({}, {}, path));
  EXPECT_EQ(path.corners.size(), 2u) << "a walker on its goal still has a corner 1";

  // The same path object is used again, so a failed question has to clear the corners of the last
  // answer.
  EXPECT_FALSE(NavMesh::CalculatePath({}, {40, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshTest, APathInUseFollowsANewBake) {
  BuildGarden({"...", ".#."});
  NavMeshPath path;
  NavMesh::CalculatePath({}, {4, 0, 0}, path);
  EXPECT_EQ(path.corners.size(), 4u);
  // Only the hedge is hidden. The floor below it is an object of its own and stays, so the new
  // bake can lead straight across.
  Find("Hedge").SetActive(false);
  Find<NavMeshSurface>("Garden").BuildNavMesh();
  NavMesh::CalculatePath({}, {4, 0, 0}, path);
  EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, AShutDoorKeepsPathsAndSamplesOffItsGroundUntilItOpens) {
  BuildGarden({"#####",  //
               "..d..",  //
               "#####"});
  GameObject& door = Find("Door");
  const Vector3 far{8, 0, 2};
  NavMeshPath path;  // Kept from one question to the next, as a walker keeps its own.
  // The door is hidden before the bake, shown, hidden and shown again.
  door.SetActive(false);
  for (const bool shut : {false, true, false, true}) {
    // Nothing is baked and no frame is run after this, so the very next question has to notice the
    // door.
    door.SetActive(shut);
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 2}, far, path));
    if (shut) {
      EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
      // The door is 0.6 wide around x = 4, so it begins at 3.7, and 3.7 - 0.6 = 3.1.
      EXPECT_NEAR(path.corners.back().x, 3.1f, 0.1f) << "it stops a radius short of the bars";
      // The two reaches bracket the closed ground: the nearest free point is more than 1 unit but
      // at most 1.2 units from the middle of the door.
      EXPECT_FALSE(NavMesh::SamplePosition({4, 0, 2}, 1));
      EXPECT_TRUE(NavMesh::SamplePosition({4, 0, 2}, 1.2f));
    } else {
      EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
      EXPECT_EQ(path.corners.back(), (Vector3{8, kMeshHeight, 2}));
      EXPECT_EQ(NavMesh::SamplePosition({4, 0, 2}, 1), (Vector3{4, kMeshHeight, 2}));
    }
  }
}

TEST_F(NavMeshTest, PathsGoRoundAShutDoorAndAnObstacleAddedLaterIsShutToo) {
  BuildGarden({".....",  //
               ".###.",  //
               "..d..",  //
               ".###.",  //
               "....."});
  NavMeshPath path;
  NavMesh::CalculatePath({0, 0, 4}, {8, 0, 4}, path);
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // Straight through the door it is 8 units, and round the hedges about 14.4, so 12 tells the two
  // apart.
  EXPECT_GT(LengthOf(path), 12) << "round the hedges";

  Find("Door").SetActive(false);
  NavMesh::CalculatePath({0, 0, 4}, {8, 0, 4}, path);
  EXPECT_NEAR(LengthOf(path), 8, 0.01f);

  // The gate stands in the same gap but is made after the mesh has been used, and it must close
  // the way without a new bake.
  Build(R"(
- name: Gate
  position: [6, 0, 4]
  layer: Wall
  components: {BoxCollider: {center: [0, 1, 0], size: [0.6, 2, 2]}, NavMeshObstacle: {}}
)");
  NavMesh::CalculatePath({0, 0, 4}, {8, 0, 4}, path);
  EXPECT_GT(LengthOf(path), 12);
}

TEST_F(NavMeshTest, CrossesAWideLawnOnTheNearSideOfAHedge) {
  BuildGarden({"....................",  //
               "....................",  //
               "..#.................",  //
               "....................",  //
               "...................."});
  NavMeshPath path;
  NavMesh::CalculatePath({6, 0, 0}, {4, 0, 8}, path);
  // The near side bends once, at (5.6, 5.6), and measures 5.61 + 2.88, just under 8.5. The far
  // side of the hedge would take about 10.4.
  EXPECT_LT(LengthOf(path), 8.5f);
}

TEST_F(NavMeshTest, AWalkerThatReplansEveryFrameAlwaysArrives) {
  BuildGarden({"#####################",  //
               "#.....#.......#.....#",  //
               "#.###.#.#####.#.#.#.#",  //
               "#.#.....#...#...#...#",  //
               "#.#.###.#.#.###.###.#",  //
               "#...#.....#.......#.#",  //
               "###.#.#########.#...#",  //
               "#...............#.###",  //
               "#.#..o...../....#...#",  //
               "#.#.....~~....o.###.#",  //
               "#...../.~~..#.......#",  //
               "#####################"});
  // The fixed seed gives the same trips in each run, so a failure can be repeated.
  RandomStream random(1);
  const auto anywhere = [&] {
    // The braces make the two draws happen from left to right. As plain function arguments their
    // order would be up to the compiler, and so would the trips.
    return NavMesh::SamplePosition({random.Range(2.0f, 38.0f), 0, random.Range(2.0f, 20.0f)}, 5)
        .value();
  };
  // Strides run from about 0.01 units, slow at 144 frames, to 0.23, fast at 30. All of them stay
  // below the half unit at which Walk looks for walls.
  for (const float framesPerSecond : {30.0f, 60.0f, 144.0f}) {
    for (int trip = 0; trip < 150; ++trip) {
      const Vector3 from = anywhere(), to = anywhere();
      const float speed = random.Range(1.5f, 7.0f);
      EXPECT_TRUE(Walk(from, to, speed / framesPerSecond))
          << Format("{} to {} at speed {}, {} frames a second", from, to, speed, framesPerSecond);
    }
  }
}

TEST_F(NavMeshTest, UnusableSizesAreAFaultAndLeaveNoMesh) {
  BuildGarden({"..."});
  Find<NavMeshSurface>("Garden").cellSize = 1e-6f;
  Step();
  EXPECT_EQ(TakeFaults().size(), 1u);
  // The mesh from the usable size must be gone too, so that nobody walks on a mesh that no longer
  // fits its settings.
  EXPECT_FALSE(NavMesh::SamplePosition({}, 5));
}

}  // namespace
}  // namespace hedgelight
