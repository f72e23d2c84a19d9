#pragma once

#include "engine/input/input.h"
#include "engine/input/input_feed.h"

// The player's hands, for tests. Positions are screen pixels, y up. `InputFeed` has the rest.

namespace hedgelight {

/// The pad that the helpers plug in.
inline constexpr int kTestPad = 0;

// These take effect in the next frame that the test steps.

inline void Press(KeyCode key) { InputFeed::SetKey(key, true); }
inline void Release(KeyCode key) { InputFeed::SetKey(key, false); }
/// Holds the left stick there, on a pad that is plugged in if need be.
void TiltStick(Vector2 tilt);

// These step frames of 1/60 s themselves, up to and including the one that sees the release.

void Tap(KeyCode key);
void Click(Vector2 position, KeyCode button = KeyCode::Mouse0);
void Drag(Vector2 from, Vector2 to);
void TouchAt(Vector2 position);

}  // namespace hedgelight
