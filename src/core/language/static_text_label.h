#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// Shows a text that all such labels share.
class StaticTextLabel : public Component {
 public:
  static inline std::string sharedText;

  Ref<Text> text;

  static void Describe(TypeInfo<StaticTextLabel>& type);

  void Start() override;
};

}  // namespace hedgelight
