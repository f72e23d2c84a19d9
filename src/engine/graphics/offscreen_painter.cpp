/*
 * Runs a drawing callback against a painter over a software renderer on a memory surface, then
 * reads the result back as a texture.
 */
#include "engine/graphics/offscreen_painter.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sdl_handles.h"

namespace hedgelight {

Texture PaintOffscreen(int width, int height, const std::function<void(Painter&)>& paint) {
  const auto surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888),
          "cannot make a surface");
  const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "cannot draw offscreen");
  Painter painter(*renderer);
  // Must come before any drawing, as it measures the surface.
  painter.BeginFrame();
  painter.Clear(Color::black);
  paint(painter);
  return painter.ReadPixels();
}

}  // namespace hedgelight
