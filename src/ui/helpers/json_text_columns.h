#pragma once

#include "engine/scene/component.h"
#include "engine/scene/text_asset.h"

namespace hedgelight {

class Text;

/// Lists a JSON object in two texts side by side: its keys, and its values as compact JSON.
class JsonTextColumns : public Component {
 public:
  Asset<TextAsset> source;  ///< Without one, both columns are empty.
  Ref<Text> keysText;
  Ref<Text> valuesText;

  /// Throws `JsonError` unless the source holds an object.
  void BuildColumns();

  static void Describe(TypeInfo<JsonTextColumns>& type);

  void Start() override { BuildColumns(); }
};

}  // namespace hedgelight
