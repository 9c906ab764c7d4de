// Painting shared by the kit's kinds: through a back buffer, over the
// parent's background, with text.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "../window_definition.h"
#include "back_buffer.h"

using DrawFunction = std::function<void(const Canvas&)>;

// The width and height of a window's client area.
SIZE ClientSize(HWND window);

// The parent's client area behind `control` (its client area), so that the
// control composes over whatever its parent shows there.
void DrawParentBackground(HWND control, const Canvas& canvas);

// WM_ERASEBKGND, WM_PAINT and WM_PRINTCLIENT for a window that draws its
// whole client area: painted through a back buffer of that size, printed
// straight into the DC given. False for other messages.
bool HandlePaintMessage(HWND window, UINT message, WPARAM wParam, const DrawFunction& draw, LRESULT* result);

// Text down the middle of `box`, aligned across by `alignment` (DT_LEFT or
// DT_CENTER): on one line when it fits, else word-wrapped.
void DrawBoxText(HDC dc, const std::wstring& text, RECT box, HFONT font, COLORREF colour, UINT alignment);

// The text of any window, as WM_GETTEXT gives it.
std::wstring WindowTextOf(HWND window);

COLORREF ColourOf(Rgb colour);
