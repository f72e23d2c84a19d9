#pragma once

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/scene/data_node.h"
#include "engine/scene/event.h"
#include "engine/scene/load_context.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"

// How each type of field is read from a file and copied with its object. A type of any other kind
// joins in by declaring `void ReadValue(Type&, const DataNode&, LoadContext&)` beside itself.

namespace hedgelight {

void ReadValue(bool& value, const DataNode& node, LoadContext& context);
void ReadValue(int& value, const DataNode& node, LoadContext& context);
void ReadValue(float& value, const DataNode& node, LoadContext& context);
void ReadValue(std::string& value, const DataNode& node, LoadContext& context);
void ReadValue(Vector2& value, const DataNode& node, LoadContext& context);
void ReadValue(Vector3& value, const DataNode& node, LoadContext& context);
/// Euler angles.
void ReadValue(Quaternion& value, const DataNode& node, LoadContext& context);
/// [x, y, width, height].
void ReadValue(Rect& value, const DataNode& node, LoadContext& context);
/// "#rrggbb", "#rrggbbaa", or three or four numbers.
void ReadValue(Color& value, const DataNode& node, LoadContext& context);
/// A list of layer names, or "Everything".
void ReadValue(LayerMask& value, const DataNode& node, LoadContext& context);
int ReadLayer(const DataNode& node);

/// An enumeration that counts from 0 names its values with a function beside it:
/// `constexpr std::string_view EnumNames(Side) { return "Left Right"; }`
template <class E>
requires requires(E value) { EnumNames(value); }
void ReadValue(E& value, const DataNode& node, LoadContext&) {
  value = static_cast<E>(node.AsChoice(EnumNames(value)));
}

/// A plain record with a `Describe`. Fields that the file leaves out keep their values.
template <Described T>
void ReadValue(T& value, const DataNode& node, LoadContext& context) {
  TypeOf<T>().ReadRecord(&value, node, context);
}

[[noreturn]] void FailForLackOf(const std::type_info& type, const Object& at, const DataNode& node);

template <class T>
void ReadValue(Ref<T>& value, const DataNode& node, LoadContext& context) {
  Object* found = node.IsNull() ? nullptr : context.Resolve(node);
  value = dynamic_cast<T*>(found);
  if (value || found == nullptr) return;
  if (auto* object = dynamic_cast<GameObject*>(found)) value = object->GetComponent<T>();
  if (!value) FailForLackOf(typeid(T), *found, node);
}

template <class T>
void ReadValue(Asset<T>& value, const DataNode& node, LoadContext& context) {
  if constexpr (Described<T>) {
    if (node.IsMap()) {
      value = std::make_shared<T>();
      return TypeOf<T>().ReadRecord(value.get(), node, context);
    }
  }
  value = node.IsNull() ? Asset<T>() : Resources::Require<T>(node.AsText(), node);
}

template <class... Arg>
void ReadValue(Event<Arg...>& value, const DataNode& node, LoadContext& context) {
  const std::type_info* passed = &typeid(void);
  ((passed = &typeid(Arg)), ...);
  value.wired.Read(node, *passed, context);
}

/// "walk#0..2" stands for the list "walk#0", "walk#1", "walk#2".
std::vector<DataNode> ExpandRange(const DataNode& node);

template <class T>
void ReadValue(std::vector<T>& values, const DataNode& node, LoadContext& context) {
  if (!std::exchange(context.appending, false)) values.clear();
  const std::vector<DataNode> range = node.IsScalar() ? ExpandRange(node) : std::vector<DataNode>();
  for (const DataNode& item : node.IsScalar() ? range : node.AsList()) {
    T value{};
    ReadValue(value, item, context);
    values.push_back(std::move(value));
  }
}

template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
  to = from;
  if constexpr (Described<T>) TypeOf<T>().CopyFields(&to, &from, copies);
}

template <class T>
void CopyValue(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
  to = copies.Translate(from);
}

template <class... Arg>
void CopyValue(Event<Arg...>& to, const Event<Arg...>& from, const CopyMap& copies) {
  to.wired.CopyFrom(from.wired, copies);
}

template <class T>
void CopyValue(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
  to = from;
  if constexpr (std::is_class_v<T>) {
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], copies);
  }
}

}  // namespace hedgelight
