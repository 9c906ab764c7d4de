// The process starts here: the image's entry point, the installer's entry
// routine, then the clean-up. Kept apart so that test programs can link the
// run time without it.
#include <windows.h>

#include "runtime.h"
#include "startup_times.h"
#include "system_libraries.h"

// The C run time's own start-up (crt2u.o), which ends in wWinMain.
extern "C" int WinMainCRTStartup();

// The entry point that the link names: the DLL search is limited before the
// C run time, its initialisers or any other code of the program runs. The
// stack is aligned here, since nothing called this as a C function.
extern "C" __attribute__((force_align_arg_pointer)) int ProgramEntryPoint() {
  RestrictDllSearch();
  return WinMainCRTStartup();
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  StartStartupTimes();
  int exitCode = ProgramEntry();
  RunCleanup();
  return exitCode;
}
