/*
 * Finds component types by the names in data, and the part of an object that a type stands for.
 * Both lookups rely on `Fail` to throw, since they go on to dereference the result.
 */
#include "engine/scene/type_registry.h"

#include "engine/host/format.h"

namespace hedgelight {

TypeRegistry::TypeRegistry() { Add<GameObject, Transform>(); }

const TypeDescriptor& TypeRegistry::Require(std::string_view name, const DataNode& place) const {
  const auto found = types_.find(name);
  if (found == types_.end()) place.Fail(Format("there is no component \"{}\"", name));
  return *found->second;
}

std::vector<const TypeDescriptor*> TypeRegistry::All() const {
  std::vector<const TypeDescriptor*> all;
  for (const auto& [name, type] : types_) all.push_back(type);
  return all;
}

Object& PartOf(GameObject& object, const TypeDescriptor& type, const DataNode& place) {
  // Comparing addresses is enough, because `TypeOf` keeps a single descriptor per type.
  if (&type == &object.descriptor()) return object;
  Component* component = object.GetComponent(type);
  if (component == nullptr) place.Fail(Format("{} has no {}", object.path(), type.name));
  return *component;
}

}  // namespace hedgelight
