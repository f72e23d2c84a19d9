/*
 * Reads insets from a single number or from four.
 */
#include "engine/widgets/insets.h"

#include "engine/scene/codec.h"

namespace hedgelight {

void ReadValue(Insets& value, const DataNode& node, LoadContext& context) {
  if (node.IsScalar()) {
    float all = 0;
    ReadValue(all, node, context);
    value = {all, all, all, all};
  } else {
    // Borrows the reader for `Rect`: its width becomes `right` and its height `top`.
    Rect four;
    ReadValue(four, node, context);
    value = {four.x, four.y, four.width, four.height};
  }
}

}  // namespace hedgelight
