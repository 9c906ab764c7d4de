// The mouse over a clickable kit control: hover, press and the click, which
// is a left-button release over the control on which it was pressed.
#pragma once

#include <windows.h>

struct PointerState {
  bool hot = false;      // the mouse is over the control
  bool pressed = false;  // the left button went down here and is still held
};

enum class PointerChange { None, Redraw, Click };

// Follows one message of `control`; a disabled control takes no press.
PointerChange TrackPointer(HWND control, PointerState& pointer, UINT message, LPARAM lParam);

// Drawn pressed only while the held mouse is still over the control.
inline bool LooksPressed(const PointerState& pointer) { return pointer.pressed && pointer.hot; }
