#pragma once

namespace hedgelight {

/// Whether the game runs on a desktop, where it keeps its own save file and reads the keyboard.
bool IsLocalMode();

/// A console's own pad, which the engine's input does not cover. Always false on a desktop.
bool IsConsoleButtonHeld(int button);
bool WasConsoleButtonPressed(int button);

}  // namespace hedgelight
