// The hidden owner window: owns the windows that get no taskbar button, and
// receives what other threads hand over to the window thread.
#pragma once

#include <windows.h>

bool CreateOwnerWindow();
void DestroyOwnerWindow();
HWND OwnerWindow();
