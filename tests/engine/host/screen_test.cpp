/*
 * Checks the path of display settings from Screen through saved preferences to a real window and
 * the layout. Setters change what is wanted, PollEvents brings the window into line, and
 * BeginFrame gives the painter the size it will draw, so sizes are read in that order. The window
 * tests use SDL's dummy video driver and need no display.
 */
#include "engine/host/screen.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/host/files.h"
#include "engine/host/format.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/preferences.h"
#include "engine/host/window.h"
#include "engine/widgets/rect_transform.h"
#include "support/engine_test.h"

namespace hedgelight {
namespace {

using ScreenTest = EngineTest;

// Turns a rectangle into text, so that a failed comparison shows both sizes.
std::string Describe(const Rect& rect) {
  return Format("{} x {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

TEST_F(ScreenTest, SavedSettingsComeBackInTheNextRun) {
  Screen::SetFullScreenMode(FullScreenMode::MaximizedWindow);
  Screen::SetResolution(960, 540, Screen::fullScreen());
  Screen::SetVSyncCount(0);
  Screen::SetTargetFrameRate(144);
  {
    // A save that fails must leave the settings waiting to be written, since the next one has to
    // store them all.
    const FileFailure fullDisk(FileCall::Write);
    EXPECT_FALSE(Preferences::Save());
  }
  ASSERT_TRUE(Preferences::Save());

  StartEngine();
  EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::MaximizedWindow);
  EXPECT_EQ(Screen::vSyncCount(), 0);
  EXPECT_EQ(Screen::targetFrameRate(), 144);
  EXPECT_EQ(Display::Get().settings().resolution, (Resolution{960, 540}));
  // The stored 960 x 540 is only a wish until a window takes it up.
  EXPECT_EQ(Screen::width(), 1280) << "without a window, a run starts at the usual size";
}

TEST_F(ScreenTest, DamagedPreferencesStillGiveAUsableWindow) {
  // Each line is judged alone: -5 is raised to 640, while the unreadable height and unknown mode
  // fall back to their defaults. The vSync line still counts although broken bytes come before it.
  Files::ReplaceSafely(
      options.dataFolder + "/preferences.txt",
      "screen.width=-5\n\xff\xfe\nscreen.height=tall\nscreen.mode=99\nscreen.vSync=0");
  StartEngine();
  const DisplaySettings expected{.resolution = {640, 720}, .vSync = false};
  EXPECT_EQ(Display::Get().settings(), expected);
}

TEST_F(ScreenTest, TheWindowFollowsTheSettingsUntilItIsClosed) {
  // The driver is chosen when the connection starts video, so the hint has to come first. Override
  // priority beats an environment variable, and the hint is reset once it has done its work.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const DisplayConnection connection;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  Window window(connection, "Test");

  Screen::SetResolution(800, 450, false);
  Screen::SetVSyncCount(0);
  Screen::SetTargetFrameRate(30);
  Cursor::SetVisible(false);
  EXPECT_TRUE(window.PollEvents());
  window.painter().BeginFrame();
  EXPECT_EQ(window.painter().width(), 800);
  EXPECT_EQ(window.frameRateLimit(), 30);
  // SDL_QUERY asks for the cursor's state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window.PollEvents());
}

TEST_F(ScreenTest, AFirstWindowFitsTheDisplayAndAChosenSizeIsKept) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const DisplayConnection connection;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_Rect display{};
  SDL_GetDisplayUsableBounds(0, &display);
  ASSERT_EQ(display.w, 1024) << "the test display is assumed to be 1024 x 768";

  // Optional, so that the window can be closed and opened again while the connection lives on.
  std::optional<Window> window(std::in_place, connection, "Test");
  window->PollEvents();
  window->painter().BeginFrame();
  EXPECT_EQ(window->painter().width(), 960);
  EXPECT_EQ(window->painter().height(), 540);

  // Larger than the 1024 x 768 display on purpose: fitting is for a first window only, not for a
  // size that was chosen and saved.
  Screen::SetResolution(1280, 720, false);
  ASSERT_TRUE(Preferences::Save());
  window.reset();
  StartEngine();
  window.emplace(connection, "Test");
  window->PollEvents();
  window->painter().BeginFrame();
  EXPECT_EQ(window->painter().width(), 1280) << "a size once chosen is the player's";

  const struct {
    FullScreenMode mode;
    int width;
  } switches[] = {{FullScreenMode::FullScreenWindow, 1024}, {FullScreenMode::Windowed, 1280}};
  // Full screen takes the display's width, and going back must bring the chosen 1280 rather than
  // the 1024 just used.
  for (const auto& c : switches) {
    Screen::SetFullScreenMode(c.mode);
    window->PollEvents();
    window->painter().BeginFrame();
    EXPECT_EQ(window->painter().width(), c.width) << static_cast<int>(c.mode);
  }
}

TEST_F(ScreenTest, EveryModeAndSizeIsLaidOutForTheSizeThatIsDrawn) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const DisplayConnection connection;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  Window window(connection, "Test");
  Build(R"(
    - components: {Canvas: {}}
      children: [{name: Whole, components: {RectTransform: {anchor: stretch}}}]
  )");
  SDL_Rect display{};
  SDL_GetDisplayBounds(0, &display);

  // Each change comes in the middle of a frame, as from a settings screen, and is checked then and
  // in the frame after.
  const FullScreenMode modes[] = {FullScreenMode::Windowed,
                                  FullScreenMode::ExclusiveFullScreen,
                                  FullScreenMode::FullScreenWindow,
                                  FullScreenMode::MaximizedWindow,
                                  FullScreenMode::ExclusiveFullScreen,
                                  FullScreenMode::Windowed};
  for (const FullScreenMode mode : modes) {
    for (const Resolution& size : Screen::resolutions()) {
      for (int frame = 0; frame < 2; ++frame) {
        window.PollEvents();
        Painter& painter = window.painter();
        painter.BeginFrame();
        // The painter has already begun with the old size, so this frame must still be laid out
        // for that one. The next PollEvents applies the change, and frame 1 checks the new size.
        if (frame == 0) {
          Screen::SetFullScreenMode(mode);
          // Passing on the current full screen state keeps this call from undoing the mode just
          // set.
          Screen::SetResolution(size.width, size.height, Screen::fullScreen());
        }
        engine->Step(kFrame, &painter);
        const Rect drawn{0, 0, static_cast<float>(painter.width()),
                         static_cast<float>(painter.height())};
        EXPECT_EQ(Describe(RectTransform::Of(Find("Whole")).screenRect()), Describe(drawn))
            << "mode " << static_cast<int>(mode) << ", " << size.ToString() << ", frame " << frame;
        painter.EndFrame();
      }
      const std::string drawn =
          Resolution{window.painter().width(), window.painter().height()}.ToString();
      if (mode == FullScreenMode::Windowed) {
        EXPECT_EQ(drawn, size.ToString());
      }
      if (mode == FullScreenMode::FullScreenWindow) {
        EXPECT_EQ(drawn, (Resolution{display.w, display.h}.ToString()))
            << "a borderless window covers the display";
      }
    }
  }
}

TEST(FirstWindowSizeTest, IsTheLargestUsualSizeThatFitsWithItsFrame) {
  const std::vector<Resolution> usual{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}};
  // The window's own frame takes 16 x 64. In 1366 x 728 that leaves 664 in height, too little for
  // 720, so 960 x 540 is chosen. When no usual size fits, the area less the frame is used, as 784
  // x 536 in 800 x 600, but never less than the smallest resolution.
  const struct {
    Resolution area, size;
  } cases[] = {{{1024, 768}, {960, 540}},   {{1366, 728}, {960, 540}},
               {{1920, 1040}, {1600, 900}}, {{2560, 1400}, {1920, 1080}},
               {{800, 600}, {784, 536}},    {{600, 300}, kSmallestResolution}};
  for (const auto& c : cases) {
    EXPECT_EQ(FirstWindowSize(c.area, usual), c.size) << c.area.ToString();
  }
}

TEST(FramePacerTest, HoldsFramesBackAndCutsAStallShort) {
  FramePacer pacer;
  pacer.Wait(50);
  // 50 frames a second means 0.02 s each; the bound is a hair lower for rounding.
  EXPECT_GE(pacer.frameTime(), 0.0199f);
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  pacer.Wait(50);
  // The stall of at least 80 ms is reported as 50 ms, so one late frame cannot make the game leap.
  EXPECT_EQ(pacer.frameTime(), 1.0f / 20);
}

}  // namespace
}  // namespace hedgelight
