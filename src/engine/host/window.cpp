#include "engine/host/window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/host/log.h"

namespace hedgelight {
namespace {

constexpr int kUsualRefreshRate = 60;

/// The video drivers worth trying. Left to itself, SDL falls back on one that runs the game where
/// nobody sees it, and lets the Wayland library complain on the terminal when it has no session.
std::string VisibleDrivers() {
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
    if (driver == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
    list += Format("{},", driver);
  }
  return list;
}

/// Whether OpenGL is missing or only emulated on the processor.
bool LacksGpu() {
  const SdlHandle<SDL_Window> probe(
      SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
  const SDL_GLContext context = probe ? SDL_GL_CreateContext(probe.get()) : nullptr;
  if (!context) return true;
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  const std::string device = name ? reinterpret_cast<const char*>(name) : "";
  SDL_GL_DeleteContext(context);
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                             [&](const char* word) { return device.find(word) != device.npos; });
}

/// Sprites are mostly copied pixel for pixel, which SDL's own software renderer does in a fifth of
/// the time that emulated OpenGL takes. The SDL_RENDER_DRIVER variable overrules the choice.
void ChooseRenderer() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && LacksGpu()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Other drivers can show a frame only through OpenGL.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
}

/// What was chosen before, or on a first start what fits the display that the window opens on.
Resolution OpeningSize() {
  Display& display = Display::Get();
  SDL_Rect area{};
  if (display.resolutionStored() || SDL_GetDisplayUsableBounds(0, &area) != 0) {
    return display.settings().resolution;
  }
  DisplaySettings settings = display.settings();
  settings.resolution = FirstWindowSize({area.w, area.h}, display.resolutions);
  display.SetSettings(settings);
  return display.settings().resolution;
}

SdlHandle<SDL_Window> OpenWindow(const std::string& title, Resolution size) {
  ChooseRenderer();
  return Own(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
      "cannot open a window");
}

/// Without a window manager, nobody answers SDL's request for a full screen, and a frame of the
/// display's size would be drawn into the window as it was. So the window first covers the display
/// itself; a window manager then takes it from there. A full screen of its own takes the display's
/// mode nearest the chosen size, since SDL draws at that mode's size whether or not the display
/// can switch to it.
void CoverDisplay(SDL_Window* window, const DisplaySettings& settings) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
  SDL_DisplayMode mode{};
  if (settings.mode == FullScreenMode::ExclusiveFullScreen &&
      SDL_GetWindowDisplayMode(window, &mode) == 0) {
    display.w = mode.w;
    display.h = mode.h;
  }
  SDL_SetWindowPosition(window, display.x, display.y);
  SDL_SetWindowSize(window, display.w, display.h);
}

/// The display's own modes, and those of the `usual` window sizes that fit on it.
std::vector<Resolution> ListResolutions(int display, const std::vector<Resolution>& usual) {
  std::set<Resolution> sizes;
  SDL_DisplayMode mode{};
  for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    if (mode.w >= kSmallestResolution.width && mode.h >= kSmallestResolution.height) {
      sizes.insert({mode.w, mode.h});
    }
  }
  SDL_GetDesktopDisplayMode(display, &mode);
  for (const Resolution& size : usual) {
    if (size.width <= mode.w && size.height <= mode.h) sizes.insert(size);
  }
  if (sizes.empty()) sizes.insert(kSmallestResolution);
  return {sizes.begin(), sizes.end()};
}

}  // namespace

DisplayConnection::DisplayConnection() {
  // The SDL_VIDEODRIVER variable overrules the hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("there is no display to open a window on");
  }
}

DisplayConnection::~DisplayConnection() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const DisplayConnection& /*connection*/, const std::string& title)
    : window_(OpenWindow(title, OpeningSize())),
      renderer_(Own(SDL_CreateRenderer(window_.get(), -1, 0), "cannot draw in the window")),
      painter_(*renderer_),
      applied_(Display::Get().settings()) {
  SDL_SetWindowMinimumSize(window_.get(), kSmallestResolution.width, kSmallestResolution.height);
  // Nothing is typed, and an input method would swallow the movement keys.
  SDL_StopTextInput();
  Display& display = Display::Get();
  display.windowOpen = true;
  display.resolutions =
      ListResolutions(SDL_GetWindowDisplayIndex(window_.get()), display.resolutions);
  SDL_RenderSetVSync(renderer_.get(), applied_.vSync);
  Measure();
  ApplyMode(applied_);
  Measure();
}

Window::~Window() { Display::Get().windowOpen = false; }

bool Window::PollEvents() {
  ApplySettings();
  SDL_PumpEvents();
  Measure();
  const Resolution pixels = Display::Get().size;
  const Vector2 sizeInPixels{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};

  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESIZED) {
      RememberSize();
    }
    input_.Handle(event, sizeInPoints_, sizeInPixels);
  }
  Measure();
  return open;
}

int Window::frameRateLimit() const {
  if (!applied_.vSync) return applied_.targetFrameRate;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // The display sets the pace. This only stops a hidden window, which need not wait, from racing.
  return 2 * (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void Window::ApplySettings() {
  ApplyCursorPicture();
  SDL_ShowCursor(Display::Get().cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  const DisplaySettings& wanted = Display::Get().settings();
  if (wanted.vSync != applied_.vSync) SDL_RenderSetVSync(renderer_.get(), wanted.vSync);
  if (wanted.mode != applied_.mode || wanted.resolution != applied_.resolution) ApplyMode(wanted);
  applied_ = wanted;
}

void Window::ApplyCursorPicture() {
  const Asset<Sprite>& wanted = Display::Get().cursorPicture;
  if (wanted.get() == cursorPicture_) return;
  cursorPicture_ = wanted.get();
  SDL_SetCursor(SDL_GetDefaultCursor());
  cursor_.reset();
  if (!wanted) return;

  // At its own size: 16 pixels to a unit, as the sprite's file gives it.
  const PixelSize size{static_cast<int>(wanted->rect().width),
                       static_cast<int>(wanted->rect().height)};
  const Texture& picture = wanted->Rasterised(size, 0);
  const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(picture.pixels().data()), picture.width(), picture.height(), 32,
      picture.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
  const auto hot = [](float share, int pixels) {
    return std::clamp(static_cast<int>(share * static_cast<float>(pixels)), 0, pixels - 1);
  };
  const int hotX = hot(wanted->pivot().x, picture.width());
  const int hotY = hot(1 - wanted->pivot().y, picture.height());
  if (surface) cursor_.reset(SDL_CreateColorCursor(surface.get(), hotX, hotY));
  if (!cursor_) return Log::Warning("The pointer keeps the desktop's look: {}", SDL_GetError());
  SDL_SetCursor(cursor_.get());
}

void Window::ApplyMode(const DisplaySettings& settings) {
  SDL_Window* window = window_.get();
  const auto [width, height] = settings.resolution;
  Uint32 fullScreen = 0;
  if (settings.mode == FullScreenMode::FullScreenWindow) fullScreen = SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (settings.mode == FullScreenMode::ExclusiveFullScreen) {
    fullScreen = SDL_WINDOW_FULLSCREEN;
    const SDL_DisplayMode mode{.w = width, .h = height};
    SDL_SetWindowDisplayMode(window, &mode);
  }
  // SDL neither moves nor sizes a full-screen window, and without a window manager it goes on to
  // report the new mode's size as drawn. So it leaves full screen first, to cover the display.
  if (fullScreen != 0 && SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window, 0);
  }
  if (fullScreen != 0) CoverDisplay(window, settings);
  if (SDL_SetWindowFullscreen(window, fullScreen) != 0) {
    Log::Error("Could not change the screen mode: {}", SDL_GetError());
  }

  if (settings.mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(window);
  if (settings.mode == FullScreenMode::Windowed) {
    SDL_RestoreWindow(window);
    Measure();
    const float pointsPerPixel = sizeInPoints_.x / Display::Get().size.width;
    SDL_SetWindowSize(window, Mathf::RoundToInt(width * pointsPerPixel),
                      Mathf::RoundToInt(height * pointsPerPixel));
    const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window));
    SDL_SetWindowPosition(window, centre, centre);
  }
}

void Window::Measure() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  sizeInPoints_ = {static_cast<float>(width), static_cast<float>(height)};
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  Display::Get().size = {std::max(width, 1), std::max(height, 1)};
}

/// A size that the player has dragged the window to is the one to open with next time.
void Window::RememberSize() {
  const Uint32 flags = SDL_GetWindowFlags(window_.get());
  if (applied_.mode != FullScreenMode::Windowed || flags & SDL_WINDOW_MAXIMIZED) return;
  Measure();
  applied_.resolution = Display::Get().size;
  Display::Get().SetSettings(applied_);
  applied_ = Display::Get().settings();
}

}  // namespace hedgelight
