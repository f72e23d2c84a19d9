/*
 * Converts the engine's small structs to and from JSON objects by walking constant tables that
 * pair a key with a pointer to a member. One encoder template serves all the table-driven types.
 * Decoding goes either through `GetField` or through a direct scan of the keys, and the two ways
 * differ on repeated keys. The public functions just pick a table and a template, except for the
 * layer mask, which has a single key and does without a table. No state is kept between calls.
 */
#include "platform/json_value/json_value_templates.h"

#include <algorithm>

namespace hedgelight {
namespace {

/// One component of a `T`, and its name in JSON.
template <class T, class Number = float>
struct Member {
  std::string_view key;
  // A pointer to member, so one loop can read or write this component in whichever `T` it is
  // handed.
  Number T::*field;
};

constexpr Member<Vector2> kVector2[] = {{"x", &Vector2::x}, {"y", &Vector2::y}};
constexpr Member<Vector3> kVector3[] = {{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}};
constexpr Member<Vector4> kVector4[] = {
    {"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}};
// Row order is the order in which `EncodeMembers` adds the fields, so moving a row changes the
// sequence of the output. Here `w` leads, and in `kRect` the height comes before the width.
constexpr Member<Quaternion> kQuaternion[] = {
    {"w", &Quaternion::w}, {"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}};
constexpr Member<Matrix4x4> kMatrix4x4[] = {
    {"m00", &Matrix4x4::m00}, {"m01", &Matrix4x4::m01}, {"m02", &Matrix4x4::m02},
    {"m03", &Matrix4x4::m03}, {"m10", &Matrix4x4::m10}, {"m11", &Matrix4x4::m11},
    {"m12", &Matrix4x4::m12}, {"m13", &Matrix4x4::m13}, {"m20", &Matrix4x4::m20},
    {"m21", &Matrix4x4::m21}, {"m22", &Matrix4x4::m22}, {"m23", &Matrix4x4::m23},
    {"m30", &Matrix4x4::m30}, {"m31", &Matrix4x4::m31}, {"m32", &Matrix4x4::m32},
    {"m33", &Matrix4x4::m33}};
constexpr Member<Color> kColor[] = {
    {"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};
constexpr Member<Rect> kRect[] = {
    {"x", &Rect::x}, {"y", &Rect::y}, {"height", &Rect::height}, {"width", &Rect::width}};
constexpr Member<RectOffset, int> kRectOffset[] = {{"bottom", &RectOffset::bottom},
                                                   {"left", &RectOffset::left},
                                                   {"right", &RectOffset::right},
                                                   {"top", &RectOffset::top}};
constexpr std::string_view kLayerMaskKey = "value";

// Adds just the components that differ from zero: a Vector3 of (0, 2, 0) yields `y` alone.
// Negative zero compares equal to zero and is dropped too, while NaN compares unequal and is
// added.
template <class T, class Number, std::size_t N>
JsonValuePtr EncodeMembers(const T& value, const Member<T, Number> (&members)[N]) {
  JsonValuePtr json = JsonValue::EmptyObject();
  for (const auto& [key, field] : members) {
    if (value.*field != 0) json->AddField(key, value.*field);
  }
  return json;
}

/// A key that occurs twice gives its first value.
template <class T, std::size_t N>
T DecodeByKey(const JsonValue& json, const Member<T> (&members)[N]) {
  T value;
  // The 0.0f fallback makes an absent key read as zero even where the default of `T` is something
  // else.
  for (const auto& [key, field] : members) json.GetField(value.*field, key, 0.0f);
  return value;
}

/// A key that occurs twice gives its last value.
template <class T, class Number, std::size_t N>
T DecodeByWalk(const JsonValue& json, const Member<T, Number> (&members)[N]) {
  // Keys and values are separate lists that can differ in length, so only positions present in
  // both are visited.
  const int count = std::min(json.Count(), static_cast<int>(json.keys.size()));
  T value;
  for (const auto& [key, field] : members) {
    // Cleared first, so that a key without a match gives zero whatever the constructor of `T` set.
    value.*field = 0;
    for (int i = 0; i < count; ++i) {
      // The scan goes on after a match, which lets a later duplicate win: keys r, g, r with values
      // 0.1, 0.2, 0.5 give r = 0.5. An empty slot is passed over and leaves an earlier match
      // standing.
      if (json.keys[i] != key || !json[i]) continue;
      if constexpr (std::integral<Number>) {
        value.*field = json[i]->AsInt();
      } else {
        value.*field = json[i]->AsFloat();
      }
    }
  }
  return value;
}

}  // namespace

JsonValuePtr JsonValueTemplates::EncodeVector2(const Vector2& vector) {
  return EncodeMembers(vector, kVector2);
}

Vector2 JsonValueTemplates::DecodeVector2(const JsonValue& json) {
  return DecodeByKey(json, kVector2);
}

JsonValuePtr JsonValueTemplates::EncodeVector3(const Vector3& vector) {
  return EncodeMembers(vector, kVector3);
}

Vector3 JsonValueTemplates::DecodeVector3(const JsonValue& json) {
  return DecodeByKey(json, kVector3);
}

JsonValuePtr JsonValueTemplates::EncodeVector4(const Vector4& vector) {
  return EncodeMembers(vector, kVector4);
}

Vector4 JsonValueTemplates::DecodeVector4(const JsonValue& json) {
  return DecodeByKey(json, kVector4);
}

JsonValuePtr JsonValueTemplates::EncodeQuaternion(const Quaternion& rotation) {
  return EncodeMembers(rotation, kQuaternion);
}

Quaternion JsonValueTemplates::DecodeQuaternion(const JsonValue& json) {
  return DecodeByKey(json, kQuaternion);
}

JsonValuePtr JsonValueTemplates::EncodeMatrix4x4(const Matrix4x4& matrix) {
  return EncodeMembers(matrix, kMatrix4x4);
}

Matrix4x4 JsonValueTemplates::DecodeMatrix4x4(const JsonValue& json) {
  return DecodeByKey(json, kMatrix4x4);
}

JsonValuePtr JsonValueTemplates::EncodeColor(const Color& color) {
  return EncodeMembers(color, kColor);
}

Color JsonValueTemplates::DecodeColor(const JsonValue& json) { return DecodeByWalk(json, kColor); }

JsonValuePtr JsonValueTemplates::EncodeLayerMask(const LayerMask& mask) {
  JsonValuePtr json = JsonValue::EmptyObject();
  // Added without a test for zero, unlike the components in `EncodeMembers`, so an empty mask
  // still gets its key.
  json->AddField(kLayerMaskKey, static_cast<int>(mask.bits));
  return json;
}

LayerMask JsonValueTemplates::DecodeLayerMask(const JsonValue& json) {
  LayerMask mask;
  json.GetField(mask.bits, kLayerMaskKey);
  return mask;
}

JsonValuePtr JsonValueTemplates::EncodeRect(const Rect& rect) { return EncodeMembers(rect, kRect); }

Rect JsonValueTemplates::DecodeRect(const JsonValue& json) { return DecodeByWalk(json, kRect); }

JsonValuePtr JsonValueTemplates::EncodeRectOffset(const RectOffset& offset) {
  return EncodeMembers(offset, kRectOffset);
}

RectOffset JsonValueTemplates::DecodeRectOffset(const JsonValue& json) {
  return DecodeByWalk(json, kRectOffset);
}

}  // namespace hedgelight
