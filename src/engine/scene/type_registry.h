#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/host/service.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

/// The component types that scene files may name.
class TypeRegistry : public Service<TypeRegistry> {
 public:
  TypeRegistry();

  /// A type with a `static void ResetStatics()` has it called here, so that every run of the engine
  /// in one process starts alike.
  template <class... Types>
  void Add() {
    (AddOne<Types>(), ...);
  }

  /// Throws a `DataError` at `place` for an unknown name.
  const TypeDescriptor& Require(std::string_view name, const DataNode& place) const;
  std::vector<const TypeDescriptor*> All() const;

 private:
  template <class T>
  void AddOne() {
    if constexpr (requires { T::ResetStatics(); }) T::ResetStatics();
    types_[TypeOf<T>().name] = &TypeOf<T>();
  }

  std::unordered_map<std::string_view, const TypeDescriptor*> types_;
};

/// The object itself for the type `GameObject`, else its component of that type. Throws a
/// `DataError` at `place` when it has none.
Object& PartOf(GameObject& object, const TypeDescriptor& type, const DataNode& place);

}  // namespace hedgelight
