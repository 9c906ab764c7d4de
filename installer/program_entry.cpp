// Where the installer starts: prepare the run time, show the main window and
// run until the last window is gone.
#include "installer_window.h"
#include "program_state.h"
#include "runtime.h"
#include "window_loader.h"

int ProgramEntry() {
  InitRuntime();
  InitGlobals();
  RegisterExitRoutine(ReleaseBrowseResult);
  LoadStartupWindow(InstallerWindow);
  RunMessageLoop();
  return 0;
}
