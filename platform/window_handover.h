// The one way another thread touches a window: the operation is handed to the
// window thread and runs there, synchronously and in order, while the window
// it concerns is loaded.
#pragma once

#include <windows.h>

#include <functional>

#include "window_definition.h"

// Runs `operation` on the window thread while `window` is loaded and answers
// true; answers false without running it once the window is gone (or was
// never loaded) or the program has begun to end. On the window thread itself
// the operation runs directly.
bool RunOnWindowThread(const WindowDefinition& window, const std::function<void()>& operation);

// Thrown on a worker thread by an operation on a window that is gone, or
// once the program is ending. It unwinds the worker to the entry routine of
// StartThread, which ends the thread quietly: nothing is touched after the
// window has gone.
struct WindowGone {};

// The owner window's side of the hand-over.
LRESULT RunHandedOverOperation(WPARAM window, LPARAM operation);
