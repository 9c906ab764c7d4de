#include "exit_confirmation.h"

#include "exit_confirm_window.h"
#include "program_state.h"
#include "runtime.h"
#include "window_loader.h"

// Once the install has begun the window closes without asking; before, the
// user confirms, and anything but "退出" keeps the installer as it was.
bool OnMainWindowCanClose() {
  if (InstallStarted == 1) return true;
  LoadWindow(ExitConfirmWindow, true);
  return false;
}

void OnExitClicked() { LoadWindow(ExitConfirmWindow, true); }

void OnConfirmExitClicked() { EndProgram(0); }

void OnConfirmCancelClicked() { DestroyWindowUnit(ExitConfirmWindow); }
