/*
 * Checks the math types against results worked out by hand: turns, matrices, vectors, rounding,
 * colours, random numbers and curves. The tests share no fixture, and most walk through a table of
 * cases, with the weight on edges such as poles, tiny vectors, NaN and empty ranges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

namespace hedgelight {
namespace {

TEST(QuaternionTest, TurnsLeftHandedAboutZThenXThenY) {
  // The last case fixes the order: Z takes right to up, X takes up to forward, and Y takes forward
  // back to right. Turning about Y first, then X, then Z would end at left.
  const struct {
    Vector3 degrees, from, to;
  } cases[] = {{{0, 90, 0}, Vector3::forward, Vector3::right},
               {{90, 0, 0}, Vector3::up, Vector3::forward},
               {{0, 0, 90}, Vector3::right, Vector3::up},
               {{90, 90, 90}, Vector3::right, Vector3::right}};
  for (const auto& c : cases) {
    const Quaternion turn = Quaternion::Euler(c.degrees);
    EXPECT_EQ(turn * c.from, c.to) << ToString(c.degrees);
    EXPECT_EQ(Quaternion::Inverse(turn) * c.to, c.from) << ToString(c.degrees);
  }
}

TEST(QuaternionTest, AnglesReadBackWrappedWithTheWholeTurnInYAtThePoles) {
  // With x at 90 or 270 the turns about Y and Z share one axis, so only their sum or difference
  // can be read back, and it goes into y: 0 - 30 gives 330 when looking down, 10 + 30 gives 40
  // when looking up.
  const struct {
    Vector3 set, read;
  } cases[] = {{{10, 20, 30}, {10, 20, 30}},  {{0, 0, -90}, {0, 0, 270}},
               {{-30, 400, 0}, {330, 40, 0}}, {{0, 0, 180}, {0, 0, 180}},
               {{90, 135, 0}, {90, 135, 0}},  {{90, 0, 30}, {90, 330, 0}},
               {{-90, 10, 30}, {270, 40, 0}}};
  for (const auto& c : cases) {
    const Vector3 read = Quaternion::Euler(c.set).eulerAngles();
    // This is a plain distance, so an angle read as 360 instead of 0 would fail.
    EXPECT_LT(Vector3::Distance(read, c.read), 1e-3f)
        << ToString(c.set) << " read " << ToString(read);
  }
}

TEST(QuaternionTest, LooksAlongAnyDirectionAndBlendsTheShortWay) {
  // Down is the awkward direction, since it runs along the up axis and leaves the roll open.
  for (const Vector3 direction : {Vector3{1, 2, -3}.normalized(), Vector3::down, Vector3::back}) {
    EXPECT_EQ(Quaternion::LookRotation(direction) * Vector3::forward, direction);
  }
  // From 350 to 30 the short way is 40 degrees through 0, with its middle at 10. The long way
  // round would have its middle at 190.
  const Quaternion half =
      Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 30, 0), 0.5f);
  EXPECT_NEAR(Quaternion::Angle(half, Quaternion::Euler(0, 10, 0)), 0, 1e-3f);
}

TEST(MatrixTest, ComposesInOrderAndInverts) {
  const Matrix4x4 inner = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  const Matrix4x4 both = Matrix4x4::TRS({0, 0, 10}, Quaternion::identity, {1, 3, 1}) * inner;
  // Inner comes first: forward is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 2, 3).
  // Then the outer matrix scales y to 6 and adds 10 to z.
  EXPECT_EQ(both.MultiplyPoint(Vector3::forward), (Vector3{3, 6, 13}));
  EXPECT_EQ(both.inverse().MultiplyPoint({3, 6, 13}), Vector3::forward);
}

TEST(VectorTest, TinyVectorsHaveNoDirectionAndStepsNeverOvershoot) {
  EXPECT_EQ((Vector3{9e-6f, 0, 0}).normalized().x, 0);
  EXPECT_EQ(Vector3::Angle(Vector3::zero, -Vector3::one), 0);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90);
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {3, 0, 4}, 2.5f), (Vector3{1.5f, 0, 2}));
  EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {3, 0, 4}, 9), (Vector3{3, 0, 4}));
  // The short way from 350 to 20 goes up, and the result is not wrapped, so it is 365 and not 5.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 20, 15), 365);
}

TEST(MathfTest, RoundsHalvesToEvenAndSurvivesAnyFloat) {
  // Converting NaN or a float beyond the range of int is undefined in C++, so these values need an
  // answer of their own: 0, or the nearest end of the range.
  const struct {
    float value;
    int rounded;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {NAN, 0}, {1e30f, INT_MAX}, {-INFINITY, INT_MIN}};
  for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
}

TEST(ColorTest, ReadsHexAndRefusesAnythingElse) {
  EXPECT_EQ(Color::FromHex("#ff0033"), (Color{1, 0, 0.2f, 1}));
  // In the short form each digit counts twice, so the final 3 is 0x33, or 51 / 255 = 0.2, and sets
  // the alpha.
  EXPECT_EQ(Color::FromHex("0F03"), (Color{0, 1, 0, 0.2f}));
  // The last text has the right length, but its sign would get past a plain number parser.
  for (const char* text : {"", "#12345", "#12345g", "-12345"})
    EXPECT_FALSE(Color::FromHex(text)) << text;
}

TEST(RandomTest, RepeatsWithItsSeedAndLeavesOutTheUpperInteger) {
  Random::Seed(7);
  RandomStream twin(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int drawn = Random::Range(-1, 3);
    // The shared generator and a stream with the same seed must give the same numbers in step.
    ASSERT_EQ(drawn, twin.Range(-1, 3));
    seen.insert(drawn);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(AnimationCurveTest, FollowsItsTangentsAndHoldsItsEnds) {
  const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 30);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 15);
  EXPECT_EQ(line.Evaluate(0), 10);
  EXPECT_EQ(line.Evaluate(9), 30);
  // With flat tangents at both ends the curve is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

}  // namespace
}  // namespace hedgelight
