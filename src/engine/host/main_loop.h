#pragma once

#include <optional>
#include <string>

#include "engine/host/engine.h"

namespace hedgelight {

struct LoopOptions {
  std::string windowTitle;
  std::string bootScene;
  std::optional<int> frames;  ///< Stop after so many.
  std::string screenshot;     ///< A PNG file for the last frame, or empty.
};

/// Starts an engine on the boot scene and steps it until the game quits, the window is closed or
/// the frames are up. Returns whether all went well: no load error and, when headless, no fault.
/// Throws `std::runtime_error` when there is no display or the screenshot cannot be written.
bool RunMainLoop(const EngineOptions& engineOptions, const LoopOptions& options);

}  // namespace hedgelight
