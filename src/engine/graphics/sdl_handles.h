#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace hedgelight {

struct SdlDeleter {
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Owns what an SDL call made, or throws with SDL's reason if it made nothing.
template <class T>
SdlHandle<T> Own(T* made, const char* failure) {
  if (!made) throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
  return SdlHandle<T>(made);
}

}  // namespace hedgelight
