// Real mouse and keyboard input, as a person gives it.
#pragma once

#include <windows.h>

// Moves the pointer there, presses and releases the left button.
void ClickAt(POINT point);
// Clicks the centre of a window's on-screen rectangle.
void ClickCentreOf(HWND window);
// A single click per pair, as fast as the input queue takes them.
void ClickRapidly(POINT point, int clicks);
void PressKey(WORD virtualKey);
POINT CentreOf(HWND window);
