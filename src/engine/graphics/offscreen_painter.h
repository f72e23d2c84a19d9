#pragma once

#include <functional>

#include "engine/graphics/texture.h"

namespace hedgelight {

class Painter;

/// What `paint` draws on a black picture of the given size. Needs neither a display nor a GPU.
Texture PaintOffscreen(int width, int height, const std::function<void(Painter&)>& paint);

}  // namespace hedgelight
