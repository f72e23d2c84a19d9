#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"

// Working the widgets as a player does, through input alone. The helpers step frames of 1/60 s, and
// throw `std::runtime_error` with the reason when a player could not do what is asked.

namespace hedgelight {

class GameObject;

enum class Device { Mouse, Touch, Keyboard, Pad };

/// As if the window had been resized. Steps one frame.
void ResizeScreen(int width, int height);

/// The middle of a widget, in screen pixels.
Vector2 ScreenPointOf(GameObject& widget);

/// These two scroll the widget into view first, if need be.
void ClickOn(GameObject& widget);
void TouchOn(GameObject& widget);

/// Brings the selection to a control by arrow keys, or by the pad's cross.
void SteerTo(GameObject& control, Device device = Device::Keyboard);
/// Clicks or touches a control, or steers to it and submits.
void Choose(GameObject& control, Device device);
/// Presses the cancel button of the keyboard or the pad.
void GoBack(Device device = Device::Keyboard);

/// The name of the selected object; empty when there is none.
std::string SelectedName();

/// What can be read on the screen now, from back to front.
std::vector<std::string> ShownTexts();
/// Each shown text that overflows its rectangle or leaves the screen, as "path: text". Texts that
/// scroll behind a clip do not count as leaving it.
std::vector<std::string> CutOffTexts();

}  // namespace hedgelight
