/*
 * Ties each action to a name and a key field through one table, which drives the lookups and the
 * registration alike. The names registered by `Describe` are therefore the ones that
 * `FindKeyAction` accepts. A new action needs a row at the position of its enum value, because
 * `KeyFor` uses that value as an index.
 */
#include "core/input/key_binding_set.h"

#include "engine/scene/type_info.h"

namespace hedgelight {
namespace {

struct ActionField {
  std::string_view name;
  KeyCode KeyBindingSet::*key;
};

/// In the order of `KeyAction`.
constexpr ActionField kActionFields[] = {
    {"confirm", &KeyBindingSet::confirm},
    {"cancel", &KeyBindingSet::cancel},
    {"left", &KeyBindingSet::left},
    {"right", &KeyBindingSet::right},
    {"up", &KeyBindingSet::up},
    {"down", &KeyBindingSet::down},
    {"pause", &KeyBindingSet::pause},
    {"previous", &KeyBindingSet::previous},
    {"next", &KeyBindingSet::next},
    {"run", &KeyBindingSet::run},
    {"hold", &KeyBindingSet::hold},
    {"interact", &KeyBindingSet::interact},
    {"panel", &KeyBindingSet::panel},
    {"firstUse", &KeyBindingSet::firstUse},
    {"secondUse", &KeyBindingSet::secondUse},
    {"firstCycle", &KeyBindingSet::firstCycle},
    {"secondCycle", &KeyBindingSet::secondCycle},
};
// Catches a missing or extra row, but not two rows that are swapped. `SecondCycle` must stay the
// last action for the count to hold.
static_assert(std::size(kActionFields) == static_cast<int>(KeyAction::SecondCycle) + 1);

}  // namespace

std::optional<KeyAction> FindKeyAction(std::string_view name) {
  for (const ActionField& field : kActionFields) {
    // The row's offset is the action's value: "left" is two rows after the first, so it gives the
    // action numbered 2.
    if (field.name == name) return static_cast<KeyAction>(&field - kActionFields);
  }
  return std::nullopt;
}

void KeyBindingSet::Describe(TypeInfo<KeyBindingSet>& type) {
  for (const ActionField& field : kActionFields) type.Field(field.name, field.key);
}

KeyCode KeyBindingSet::KeyFor(KeyAction action) const {
  return this->*kActionFields[static_cast<int>(action)].key;
}

}  // namespace hedgelight
