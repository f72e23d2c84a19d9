/*
 * Finds a described type's fields and hooks by name and uses them to fill, check and copy objects.
 * `ReadRecord` hands each entry of a map to `ReadField`, and looks for empty required fields only
 * after the last entry. Lookup takes the last member of a name, so base members must be inherited
 * before a type adds its own.
 */
#include "engine/scene/type_descriptor.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/host/format.h"
#include "engine/scene/data_node.h"
#include "engine/scene/load_context.h"

namespace hedgelight {
namespace {

/// Searches from the back, so that a subclass hides what its base states under the same name.
template <class Member>
const Member* FindNamed(const std::vector<std::shared_ptr<const Member>>& members,
                        std::string_view name) {
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if ((*member)->name == name) return member->get();
  }
  return nullptr;
}

}  // namespace

const Field* TypeDescriptor::FindField(std::string_view fieldName) const {
  return FindNamed(fields, fieldName);
}

const Hook* TypeDescriptor::FindHook(std::string_view hookName) const {
  const Hook* hook = FindNamed(hooks, hookName);
  return hook ? hook : FindField(hookName);
}

void TypeDescriptor::ReadField(void* owner, std::string_view key, const DataNode& value,
                               LoadContext& context) const {
  // Set afresh for every key: "items+" looks up "items" with the flag on, and a plain key turns it
  // off again.
  context.appending = key.ends_with('+');
  if (context.appending) key.remove_suffix(1);
  const Field* field = FindField(key);
  if (field == nullptr) value.Fail(Format("{} has no field \"{}\"", name, key));
  field->Read(owner, value, context);
}

void TypeDescriptor::ReadRecord(void* owner, const DataNode& node, LoadContext& context) const {
  for (const DataNode& entry : node.AsMap()) ReadField(owner, entry.key(), entry, context);
  if (context.complete) CheckRequired(owner, node);
}

void TypeDescriptor::CheckRequired(const void* owner, const DataNode& place) const {
  for (const auto& field : fields) {
    if (field->IsMissing(owner)) place.Fail(Format("{} needs its \"{}\"", name, field->name));
  }
}

void TypeDescriptor::CopyFields(void* to, const void* from, const CopyMap& copies) const {
  for (const auto& field : fields) field->Copy(to, from, copies);
}

void TypeDescriptor::Inherit(const TypeDescriptor& base) {
  for (const auto& field : base.fields) {
    // Skips only the very same shared field, as when `Component`'s fields arrive both directly and
    // through another base. A different field of that name is still added, and hides the earlier
    // one.
    if (FindField(field->name) != field.get()) fields.push_back(field);
  }
  hooks.insert(hooks.end(), base.hooks.begin(), base.hooks.end());
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  return std::string(name.substr(name.rfind(':') + 1));
}

}  // namespace hedgelight
