#pragma once

#include <string>
#include <vector>

#include "core/json/json_cache.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace hedgelight {

class Text;
struct TextAsset;

/// Shows the elements of a JSON object's arrays one after another, and stays on the last.
class JsonTextTicker : public Component {
 public:
  Asset<TextAsset> source;  ///< Optional.
  Ref<Text> firstText, secondText, thirdText;
  float rate = 2.0f;  ///< Steps a second.
  bool running = false;

  static void Describe(TypeInfo<JsonTextTicker>& type);

  void Start() override;
  void Update() override;

  std::vector<std::string> keys;
  int keyIndex = 0;
  int entryIndex = 0;
  float progress = 0.0f;  ///< Towards the next step, which comes above 1.

 private:
  JsonView CurrentEntries();
  void Step();

  JsonCache cache_;
};

}  // namespace hedgelight
