#pragma once

namespace hedgelight {

/// Whether the game runs on a desktop, where it keeps its own save file and reads the keyboard.
bool IsLocalMode();

}  // namespace hedgelight
