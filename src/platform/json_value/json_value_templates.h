/*
 * Declares a stateless set of converters between engine structs and JSON, in which each encoder
 * has a matching decoder. Encoders return a new JSON object and decoders return the struct by
 * value, so neither changes its argument. Generic code can call `Encode` and let the argument type
 * choose, but a decoder has to be named.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/rect_offset.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "engine/scene/layers.h"
#include "platform/json_value/json_value.h"

namespace hedgelight {

/// The engine's small value types as JSON objects, one member per component. Zero components are
/// left out and missing ones read as zero, so `{}` is a clear colour and no valid rotation.
class JsonValueTemplates {
 public:
  // There are only static members, so an instance would serve no purpose.
  JsonValueTemplates() = delete;

  static JsonValuePtr EncodeVector2(const Vector2& vector);
  static JsonValuePtr EncodeVector3(const Vector3& vector);
  static JsonValuePtr EncodeVector4(const Vector4& vector);
  static JsonValuePtr EncodeQuaternion(const Quaternion& rotation);
  static JsonValuePtr EncodeMatrix4x4(const Matrix4x4& matrix);
  static JsonValuePtr EncodeColor(const Color& color);
  // The exception to leaving zeros out: the single field is added even when no bit is set.
  static JsonValuePtr EncodeLayerMask(const LayerMask& mask);
  static JsonValuePtr EncodeRect(const Rect& rect);
  static JsonValuePtr EncodeRectOffset(const RectOffset& offset);

  // The same encoders, chosen by type.
  static JsonValuePtr Encode(const Vector2& vector) { return EncodeVector2(vector); }
  static JsonValuePtr Encode(const Vector3& vector) { return EncodeVector3(vector); }
  static JsonValuePtr Encode(const Vector4& vector) { return EncodeVector4(vector); }
  static JsonValuePtr Encode(const Quaternion& rotation) { return EncodeQuaternion(rotation); }
  static JsonValuePtr Encode(const Matrix4x4& matrix) { return EncodeMatrix4x4(matrix); }
  static JsonValuePtr Encode(const Color& color) { return EncodeColor(color); }
  static JsonValuePtr Encode(const LayerMask& mask) { return EncodeLayerMask(mask); }
  static JsonValuePtr Encode(const Rect& rect) { return EncodeRect(rect); }
  static JsonValuePtr Encode(const RectOffset& offset) { return EncodeRectOffset(offset); }

  // Decoders have no overloads chosen by type, since they would differ only in what they return
  // and C++ cannot overload on that.
  static Vector2 DecodeVector2(const JsonValue& json);
  static Vector3 DecodeVector3(const JsonValue& json);
  static Vector4 DecodeVector4(const JsonValue& json);
  static Quaternion DecodeQuaternion(const JsonValue& json);
  static Matrix4x4 DecodeMatrix4x4(const JsonValue& json);
  // For a repeated key, this decoder and those for `Rect` and `RectOffset` take the last value,
  // while the vector, quaternion and matrix decoders take the first.
  static Color DecodeColor(const JsonValue& json);
  static LayerMask DecodeLayerMask(const JsonValue& json);
  static Rect DecodeRect(const JsonValue& json);
  static RectOffset DecodeRectOffset(const JsonValue& json);
};

}  // namespace hedgelight
