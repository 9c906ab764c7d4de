// The hidden owner window: owns the windows that get no taskbar button, and
// receives what other threads hand over to the window thread.
#pragma once

#include <windows.h>

#include "text.h"

bool CreateOwnerWindow();
// Hidden as it is, the owner window names the program where the system lists
// it: on the shutdown screen, beside the reason the program gives for a wait.
void SetOwnerWindowTitle(const Text& title);
void DestroyOwnerWindow();
HWND OwnerWindow();
