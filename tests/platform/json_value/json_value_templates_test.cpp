/*
 * Converts engine structs to JSON and back. The comparisons are made on printed text, so the order
 * of the members counts as well as their values. A second test feeds the decoders repeated,
 * mistyped and keyless members, which must fall back to defined results and not throw.
 */
#include "platform/json_value/json_value_templates.h"

#include <gtest/gtest.h>

namespace hedgelight {
namespace {

using Templates = JsonValueTemplates;

template <class T>
void ExpectBothWays(const T& value, T (*decode)(const JsonValue&), std::string_view text) {
  EXPECT_EQ(Templates::Encode(value)->ToString(), text);
  // Decoding is checked by encoding its result again, so the structs need no comparison of their
  // own. A component that was lost or swapped on the way would change the text.
  EXPECT_EQ(Templates::Encode(decode(JsonValue(text)))->ToString(), text);
}

TEST(JsonValueTemplatesTest, ZeroComponentsAreLeftOutAndReadBackAsZero) {
  ExpectBothWays(Vector2{}, Templates::DecodeVector2, "{}");
  ExpectBothWays(Vector3{1, 0, -2}, Templates::DecodeVector3, R"({"x":1,"z":-2})");
  ExpectBothWays(Vector4{0, 2, 3, 4}, Templates::DecodeVector4, R"({"y":2,"z":3,"w":4})");
  ExpectBothWays(Quaternion{1, 0, 0, 2}, Templates::DecodeQuaternion, R"({"w":2,"x":1})");
  // All components at zero stay zero and do not become the identity rotation, which has w = 1.
  ExpectBothWays(Quaternion{0, 0, 0, 0}, Templates::DecodeQuaternion, "{}");
  ExpectBothWays(Matrix4x4{.m03 = 5, .m30 = 7}, Templates::DecodeMatrix4x4, R"({"m03":5,"m30":7})");
  ExpectBothWays(Color{1, 0.5f, 0, 0}, Templates::DecodeColor, R"({"r":1,"g":0.5})");
  // The mask is the exception to leaving zeros out: its value is written even when it is 0. With
  // all bits set, it reads as -1.
  ExpectBothWays(LayerMask{}, Templates::DecodeLayerMask, R"({"value":0})");
  ExpectBothWays(LayerMask::Everything(), Templates::DecodeLayerMask, R"({"value":-1})");
  ExpectBothWays(Rect{1, 2, 3, 4}, Templates::DecodeRect, R"({"x":1,"y":2,"height":4,"width":3})");
  ExpectBothWays(RectOffset{.left = 5}, Templates::DecodeRectOffset, R"({"left":5})");
}

TEST(JsonValueTemplatesTest, OddMembersNeverFail) {
  const JsonValue twice(R"({"x":1,"x":2,"left":5.0,"top":"3",7})");
  // With a repeated key the vector takes the first x, but the rectangle takes the last.
  EXPECT_EQ(Templates::DecodeVector2(twice).x, 1);
  EXPECT_EQ(Templates::DecodeRect(twice).x, 2);
  // The offsets accept integers only, so 5.0 and "3" both leave their fields at 0.
  EXPECT_EQ(Templates::DecodeRectOffset(twice), RectOffset{});
  EXPECT_EQ(Templates::DecodeColor(JsonValue("[1,1,1,1]")).a, 0);
}

}  // namespace
}  // namespace hedgelight
