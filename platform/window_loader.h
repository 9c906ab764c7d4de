// Builds windows from their definitions and keeps track of the loaded ones.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "window_definition.h"

// Loads the window normally and shows it; a failure is fatal. Its title
// becomes the program's name on the hidden owner window too.
void LoadStartupWindow(const WindowDefinition& window);

// Loads the window. In dialog mode it is owned by the hidden owner window
// (no taskbar button), the program's other windows are disabled while it is
// up, and the call returns only once it has been destroyed.
bool LoadWindow(const WindowDefinition& window, bool dialogMode);

// Destroys a loaded window once the handler that asked has returned.
void DestroyWindowUnit(const WindowDefinition& window);

// Hides every loaded window; none is closed.
void HideLoadedWindows();

// Takes and dispatches messages until the last loaded window is gone.
void RunMessageLoop();

// Dispatches one message with the run time's keyboard handling (Esc closes
// the windows whose definition says so).
void DispatchWithKeyboardHandling(MSG& message);

// The program's loaded windows as a modal window found them: disabled while
// it is up, then given back their enabled states, foreground and activation.
struct DisabledWindows {
  std::vector<std::pair<HWND, bool>> enabledBefore;
  HWND foregroundBefore = nullptr;
  HWND activeBefore = nullptr;
};
DisabledWindows DisableLoadedWindows(HWND except);
void GiveBackWindows(DisabledWindows& windows);

bool IsWindowLoaded(const WindowDefinition& window);
HWND WindowHandle(const WindowDefinition& window);          // nullptr when not loaded
HWND ControlHandle(const WindowDefinition& window, int control);  // nullptr when not loaded
ShowState StoredShowState(const WindowDefinition& window);
void SetShowState(const WindowDefinition& window, ShowState state);
