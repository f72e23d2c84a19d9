#pragma once

#include <string>
#include <vector>

#include "platform/json_value/json_value.h"

namespace hedgelight {

/// The printer behind `JsonValue`. It writes one value at a time and keeps its own stack, so the
/// direct print and the incremental one are the same code.
class ValueWriter {
 public:
  /// `builder` must outlive the writer. `depth` is how far pretty text is indented.
  ValueWriter(const JsonValue& root, int depth, std::string& builder, bool pretty);

  bool done() const { return next_ == nullptr; }

  /// Writes a scalar or opens a container, then everything that comes before the next value.
  void WriteValue();

 private:
  using ConstPtr = std::shared_ptr<const JsonValue>;

  struct OpenContainer {
    ConstPtr container;  ///< Held, in case the tree is edited between steps.
    int position = 0;    ///< The first child not yet looked at.
    bool empty = true;
  };

  void Open(char bracket);
  /// Writes the separator and key of the container's next child, if it has one.
  JsonValuePtr BeginChild(OpenContainer& open);
  void Close();
  void BreakLine();

  ConstPtr next_;
  int depth_;
  std::string& builder_;
  bool pretty_;
  std::vector<OpenContainer> open_;
};

}  // namespace hedgelight
