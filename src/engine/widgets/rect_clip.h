#pragma once

#include "engine/widgets/widget.h"

namespace hedgelight {

/// Nothing under this object is seen or hit outside its rectangle.
class RectClip : public Widget {
 public:
  void Influence(Surroundings& surroundings) const override;
};

}  // namespace hedgelight
