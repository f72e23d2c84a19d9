#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hedgelight {

class Text;

/// Turns the lines of a text into a bulleted list, or into quoted lines for a language table.
class ListTextJoiner : public Component {
 public:
  std::string source;
  std::string result;
  bool listMode = false;
  Ref<Text> text;  ///< Optional. Shows `source`.

  void Join();

  static void Describe(TypeInfo<ListTextJoiner>& type);

  void Start() override { Join(); }
};

}  // namespace hedgelight
