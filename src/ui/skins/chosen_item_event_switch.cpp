/*
 * Invokes whenNone or whenChosen by whether the game manager holds a chosen skin, asked afresh at
 * each Fire; with fireOnStart set, Start fires once by itself.
 */
#include "ui/skins/chosen_item_event_switch.h"

#include "core/game_manager.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void ChosenItemEventSwitch::Describe(TypeInfo<ChosenItemEventSwitch>& type) {
  type.Field("whenNone", &ChosenItemEventSwitch::whenNone)
      .Field("whenChosen", &ChosenItemEventSwitch::whenChosen)
      .Field("fireOnStart", &ChosenItemEventSwitch::fireOnStart)
      .Hook("Fire", &ChosenItemEventSwitch::Fire);
}

void ChosenItemEventSwitch::Start() {
  if (fireOnStart) Fire();
}

bool ChosenItemEventSwitch::NoSkinChosen() { return !GameManager::Instance->chosenSkin; }

}  // namespace hedgelight
