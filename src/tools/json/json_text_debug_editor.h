#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// Edits a JSON text of its own, never the game's save. A command flag that is set runs at the next
/// update, which clears it.
class JsonTextDebugEditor : public Component {
 public:
  std::string jsonText;
  std::string key;  ///< In the root object.
  int value = 0;
  bool addKey = false;
  bool appendValue = false;
  bool repeatFirstEntry = false;
  Ref<Text> view;  ///< Optional. Shows the text, the key and the value.

  /// Gives the key an empty array if it is missing or null.
  void AddMissingKey();
  /// These two add to the key's array, and create it if the key is missing.
  void AppendValue();
  void RepeatFirstEntry();

  static void Describe(TypeInfo<JsonTextDebugEditor>& type);

  void Update() override;

 private:
  template <class MakeEntry>
  void Append(MakeEntry&& makeEntry);
};

}  // namespace hedgelight
