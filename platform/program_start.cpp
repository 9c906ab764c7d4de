// The process starts here: the installer's entry routine, then the clean-up.
// Kept apart so that test programs can link the run time without it.
#include <windows.h>

#include "runtime.h"
#include "startup_times.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  StartStartupTimes();
  int exitCode = ProgramEntry();
  RunCleanup();
  return exitCode;
}
