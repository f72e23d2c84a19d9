/*
 * Links one number in the save to scene events. Evaluate finds the number under the key, directly
 * or as an array element, and hands it to Compare, which fires the events that are switched on.
 * SetValue works the other way and edits the number through the game manager, while Start runs
 * Evaluate if asked to.
 */
#include "core/save/save_value_events.h"

#include "core/game_manager.h"
#include "core/save/save_arrays.h"
#include "engine/host/log.h"
#include "engine/scene/type_info.h"

namespace hedgelight {

void SaveValueEvents::Describe(TypeInfo<SaveValueEvents>& type) {
  type.Field("evaluateAtStart", &SaveValueEvents::evaluateAtStart)
      .Required("key", &SaveValueEvents::key)
      .Field("index", &SaveValueEvents::index)
      .Field("value", &SaveValueEvents::value)
      .Field("onAbove", &SaveValueEvents::onAbove)
      .Field("useAbove", &SaveValueEvents::useAbove)
      .Field("onBelow", &SaveValueEvents::onBelow)
      .Field("useBelow", &SaveValueEvents::useBelow)
      .Field("onEqual", &SaveValueEvents::onEqual)
      .Field("useEqual", &SaveValueEvents::useEqual)
      .Field("onMissing", &SaveValueEvents::onMissing)
      .Field("createAsArray", &SaveValueEvents::createAsArray)
      .Hook("Evaluate", &SaveValueEvents::Evaluate)
      .Hook("SetValue", &SaveValueEvents::SetValue);
}

void SaveValueEvents::Evaluate() {
  // Before a save has been read nothing fires, not even onMissing.
  if (!GameManager::Instance || GameManager::Instance->saveText.empty()) return;
  Log::Info("Evaluating the save for {}", name());

  const JsonView stored = GameManager::ReadSave()[key];
  if (stored.CountsAsNull()) {
    Log::Error("{}: the save has no key {}", name(), key);
    onMissing.Invoke();
  } else if (!stored.IsArray()) {
    Compare(stored.AsFloat());
  } else if (index < stored.Count()) {
    Compare(stored[index].AsFloat());
  } else {
    // An array too short for the index counts as missing, but unlike an absent key it is not
    // logged.
    onMissing.Invoke();
  }
}

// The tests are independent and the equality is exact. With a constant of 3, a stored 5 fires
// onAbove if useAbove is set; a stored not-a-number fires nothing.
void SaveValueEvents::Compare(float stored) {
  if (useAbove && stored > value) onAbove.Invoke();
  if (useBelow && stored < value) onBelow.Invoke();
  if (useEqual && stored == value) onEqual.Invoke();
}

void SaveValueEvents::SetValue(float number) {
  GameManager::EditSave([this, number](const JsonNode& save) {
    const bool missing = save[key].CountsAsNull();
    if (missing) Log::Error("{} is not in the save; adding it", key);
    // An existing key keeps its shape, array or plain number; createAsArray matters just for a key
    // that is missing.
    if (missing ? createAsArray : save[key].IsArray()) {
      PaddedArray(save, key, index).Set(index, number);
    } else {
      save.Set(key, number);
    }
  });
}

void SaveValueEvents::Start() {
  if (evaluateAtStart) Evaluate();
}

}  // namespace hedgelight
