// The run time's own window messages, all in one place.
#pragma once

#include <windows.h>

enum : UINT {
  // To the hidden owner window: run the handed-over operation (lParam) while
  // the window definition in wParam is loaded; answers 1 when it ran.
  WM_RUN_HANDED_OVER = WM_APP + 1,
  // To the hidden owner window: end the program with the exit code in wParam.
  WM_END_PROGRAM,
  // To a loaded window: destroy it, once the handler that asked has returned.
  WM_DESTROY_UNIT,
};
