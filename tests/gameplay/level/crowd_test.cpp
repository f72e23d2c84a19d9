#include <algorithm>
#include <deque>
#include <optional>

#include "engine/host/format.h"
#include "engine/scene/transform.h"
#include "gameplay/characters/character_motor.h"
#include "gameplay/npc/patrol_npc.h"
#include "support/level_test.h"

namespace hedgelight {
namespace {

// A and B walk to their waypoints, 2 and 4. A still goose or a resting pike stands in for B where
// it has none. The hedgehog hides far away.
constexpr char kLegend[] = R"(
"1": {name: A, prefab: characters/goose}
"2": {parent: A/Route}
"3": {name: B, prefab: characters/goose}
"4": {parent: B/Route}
"s":
  - {name: B, prefab: characters/goose, overrides: {Body: {components: {PatrolNpc: {standStill: true}}}}}
  - {parent: B/Route}
"p": [garden/deep_water, {name: B, prefab: characters/pike}]
"S":
  - {name: B, prefab: characters/goose, overrides: {Body: {components: {PatrolNpc: {standStill: true}}}}}
  - {parent: B/Route}
  - {parent: A/Route}
"R": [garden/deep_water, {name: B, prefab: characters/pike}, {parent: A/Route}]
"5": {name: B, prefab: characters/goose, overrides: {Body: {components: {PatrolNpc: {walkSpeed: 0.5}}}}}
"G": [{parent: A/Route}, {parent: B/Route}])";

/// Two characters that come to crowd each other.
struct Crowding {
  const char* name;
  const char* map;
  Vector3 shiftB;  ///< Moves B's home and route after the load, in world units.
};

constexpr Crowding kCrowdings[] = {
    {"head-on", "P.........\n##########\n..........\n14......23\n..........", {}},
    {"head-on beside a hedge",
     "P.........\n##########\n..........\n..........\n14......23\n##########",
     {}},
    {"head-on in a corner", "P....\n#####\n....#\n....#\n1423#\n#####", {}},
    {"side by side",
     "P.........\n##########\n..........\n3.......4.\n1.......2.\n..........",
     {0, 0, -1.4f}},
    {"side by side beside a hedge",
     "P.........\n##########\n..........\n3.......4.\n1.......2.\n##########",
     {0, 0, -1.4f}},
    {"side by side in a corner", "P.....\n######\n.....#\n3...4#\n1...2#\n######", {0, 0, -1.4f}},
    {"into a still goose", "P.........\n##########\n..........\n1....s..2.\n..........", {}},
    {"into a still goose beside a hedge",
     "P.........\n##########\n..........\n..........\n1....s..2.\n##########",
     {}},
    {"into a still goose in a corner", "P.....\n######\n.....#\n2....#\n1...S#\n######", {}},
    {"into a resting pike", "P.........\n##########\n..........\n1....p..2.\n..........", {}},
    {"into a resting pike beside a hedge",
     "P.........\n##########\n..........\n..........\n1....p..2.\n##########",
     {}},
    {"into a resting pike in a corner", "P.....\n######\n.....#\n2....#\n1...R#\n######", {}},
};

/// A walks after B to the same goal, G, where B stops first, or is held up, or which B walks to
/// slowly.
constexpr Crowding kFollowings[] = {
    {"after one that stops at the goal",
     ".........P\n##########\n..........\n.G....3..1\n..........",
     {}},
    {"after one that stops at the goal beside a hedge",
     ".........P\n##########\n..........\n..........\n.G....3..1\n##########",
     {}},
    {"after one that stops at the goal in a corner", ".....P\n######\n#.....\n#G3..1\n######", {}},
    {"after one held up at a fence in front of the goal",
     "........P\n#########\n###......\n#G|..3..1\n###......\n#########",
     {}},
    {"after one that walks slowly",
     ".........P\n##########\n..........\nG......5.1\n..........",
     {}},
    {"after one that walks slowly beside a hedge",
     ".........P\n##########\n..........\n..........\nG......5.1\n##########",
     {}},
    {"to a pike that rests at the water's edge",
     ".........P\n##########\n..........\nWWR......1\n..........",
     {}},
};

constexpr float kWatch = 1.0f;  // Seconds from the first touch.
/// A push leaves the two a unit apart, and their next steps close in again by this much or less.
constexpr float kTouching = 1.2f;

class CrowdTest : public LevelTest {
 protected:
  static CharacterMotor& Motor(const char* name) {
    return *Find<PatrolNpc>(Format("Garden/{}/Body", name)).motor;
  }
  static float Gap() {
    return Vector3::Distance(Motor("A").transform().position(), Motor("B").transform().position());
  }

  /// Steps a frame and shows `look` how far each of A and B moved in it, after checking that it
  /// still stands on the mesh.
  template <class Look>
  void StepWatchingBoth(float frame, Look&& look) {
    CharacterMotor* motors[] = {&Motor("A"), &Motor("B")};
    Vector3 before[2];
    for (int i = 0; i < 2; ++i) before[i] = motors[i]->transform().position();
    Step(frame);
    for (int i = 0; i < 2; ++i) {
      const Vector3 now = motors[i]->transform().position();
      const std::optional<Vector3> onMesh = CharacterMotor::SampleOnNavMesh(now);
      EXPECT_TRUE(onMesh && Vector3::Distance(*onMesh, now) < 0.1f)
          << kNames[i] << " is off the mesh at " << Format("{}", now);
      look(i, *motors[i], now - before[i]);
    }
  }

  static constexpr const char* kNames[] = {"A", "B"};
};

TEST_F(CrowdTest, TwoThatCrowdEachOtherStepApartWithoutAFling) {
  for (const float rate : {30.0f, 60.0f, 144.0f})
    for (const Crowding& crowding : kCrowdings) {
      SCOPED_TRACE(Format("{} at {} fps", crowding.name, rate));
      const float frame = 1 / rate;
      StartLevel(crowding.map, kLegend);
      Find("Garden/B")
          .transform()
          .SetPosition(Find("Garden/B").transform().position() + crowding.shiftB);
      ASSERT_TRUE(RunUntil([] { return Gap() < kTouching; }, 10, frame));

      Vector3 pushed[2];
      float apartAfter = -1.0f;
      for (float watched = 0.0f; watched < kWatch; watched += frame) {
        // Whatever moved it besides its own step.
        StepWatchingBoth(frame, [&](int i, const CharacterMotor& motor, Vector3 move) {
          pushed[i] += move - motor.velocity * frame;
        });
        if (apartAfter < 0.0f && Gap() >= 1.0f) apartAfter = watched;
      }
      EXPECT_GE(apartAfter, 0.0f) << "still crowded after a second";
      EXPECT_LE(pushed[0].magnitude(), 2.0f) << "A";
      EXPECT_LE(pushed[1].magnitude(), 2.0f) << "B";
    }
}

/// How far a body has gone, step by step, over the last second: the way there and back again too.
class PathWatch {
 public:
  /// False when it went further than its own speed takes it in a second, and a unit more.
  bool Add(float step, float speed, float frame) {
    steps_.push_back({step, speed});
    if (steps_.size() * frame > kSecond + frame / 2) steps_.pop_front();
    float path = 0.0f, fastest = 0.0f;
    for (const auto& [length, asked] : steps_) {
      path += length;
      fastest = std::max(fastest, asked);
    }
    path_ = path;
    return path <= fastest * kSecond + 1.0f;
  }
  float path() const { return path_; }

 private:
  static constexpr float kSecond = 1.0f;
  std::deque<std::pair<float, float>> steps_;  ///< Units, and the speed it was asked for.
  float path_ = 0.0f;
};

TEST_F(CrowdTest, OneHeldBehindAnotherWaitsOrGoesRoundWithoutTrembling) {
  constexpr float kFollowed = 3.0f;  // Seconds from the first touch.
  for (const float rate : {30.0f, 60.0f, 144.0f})
    for (const Crowding& following : kFollowings) {
      SCOPED_TRACE(Format("{} at {} fps", following.name, rate));
      const float frame = 1 / rate;
      StartLevel(following.map, kLegend);
      ASSERT_TRUE(RunUntil([] { return Gap() < kTouching; }, 20, frame));

      PathWatch paths[2];
      int trembles[2] = {};
      for (float watched = 0.0f; watched < kFollowed; watched += frame) {
        StepWatchingBoth(frame, [&](int i, const CharacterMotor& motor, Vector3 move) {
          if (!paths[i].Add(move.magnitude(), motor.speed, frame) && trembles[i]++ == 0) {
            ADD_FAILURE() << Format("{} went {:.1f} units in the second to {:.2f} s", kNames[i],
                                    paths[i].path(), watched + frame);
          }
        });
      }
    }
}

}  // namespace
}  // namespace hedgelight
