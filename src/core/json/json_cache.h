#pragma once

#include <string>
#include <string_view>

#include "core/json/json_node.h"

namespace hedgelight {

/// Lets a text be read as a tree every frame, while it is parsed only when it has changed.
class JsonCache {
 public:
  /// A view keeps showing the text it was read from, whatever is read later.
  JsonView Read(std::string_view text) {
    if (text != text_) {
      tree_ = Json::Parse(text);
      text_ = text;
    }
    return tree_;
  }

 private:
  std::string text_;
  JsonView tree_;
};

}  // namespace hedgelight
