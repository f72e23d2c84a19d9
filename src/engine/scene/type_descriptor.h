#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/object.h"

namespace hedgelight {

class Component;
class CopyMap;
class DataNode;
class LoadContext;
template <class T>
class TypeInfo;

/// The messages that go to every enabled component that overrides them.
enum class Phase { FixedUpdate, Update, LateUpdate, Gizmos, Gui, Quit };
inline constexpr int kPhaseCount = 6;

/// A value of a type that only its hook knows: the argument that a scene fixed for a call.
class Argument {
 public:
  virtual ~Argument() = default;
  virtual const void* value() const = 0;
  virtual std::shared_ptr<const Argument> Copy(const CopyMap& copies) const = 0;
};

/// Something that data can call by name. An `owner` is the address of the `Object`, for game
/// objects and components, or else of the record.
class Hook {
 public:
  Hook(std::string_view name, const std::type_info& argumentType, bool isStatic)
      : name(name), argumentType(argumentType), isStatic(isStatic) {}
  virtual ~Hook() = default;

  template <class V>
  bool Takes() const {
    return argumentType == typeid(V);
  }

  /// `argument` points to a value of `argumentType`.
  virtual void Call(void* owner, const void* argument) const = 0;
  virtual std::shared_ptr<const Argument> ReadArgument(const DataNode& node,
                                                       LoadContext& context) const = 0;

  const std::string_view name;
  const std::type_info& argumentType;  ///< `void` when it takes none.
  const bool isStatic;
};

/// A designer field. Calling it sets it, which is how events and animation clips reach fields.
class Field : public Hook {
 public:
  Field(std::string_view name, const std::type_info& type) : Hook(name, type, false) {}

  virtual void Read(void* owner, const DataNode& node, LoadContext& context) const = 0;
  virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;
  /// True for a required field that is empty.
  virtual bool IsMissing(const void* /*owner*/) const { return false; }
};

/// What a type's `Describe` stated, in the form that loading, copying and wiring work from.
class TypeDescriptor {
 public:
  const Field* FindField(std::string_view fieldName) const;
  /// Fields count too.
  const Hook* FindHook(std::string_view hookName) const;

  /// Reads one "field: value" entry, where "field+" adds to a list or an event.
  void ReadField(void* owner, std::string_view key, const DataNode& value,
                 LoadContext& context) const;
  /// Reads a map of fields and checks the required ones.
  void ReadRecord(void* owner, const DataNode& node, LoadContext& context) const;
  void CheckRequired(const void* owner, const DataNode& place) const;
  void CopyFields(void* to, const void* from, const CopyMap& copies) const;
  void Inherit(const TypeDescriptor& base);

  std::string name;
  std::vector<std::shared_ptr<const Field>> fields;
  std::vector<std::shared_ptr<const Hook>> hooks;

  // For components only.
  std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for an abstract type.
  bool (*isInstance)(const Component&) = nullptr;
  bool receives[kPhaseCount] = {};
};

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
concept Described = requires(TypeInfo<T>& type) {
  T::Describe(type);
};

/// Defined in type_info.h, which whoever calls this must include.
template <class T>
const TypeDescriptor& TypeOf();

}  // namespace hedgelight
