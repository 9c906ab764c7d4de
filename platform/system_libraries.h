// Where the process takes its DLLs from: the system folder only. The
// installer runs with administrator rights, often from a downloads folder
// that other programs can write to.
#pragma once

#include <windows.h>

// Declares, as `variable`, the table of the functions that the image takes
// from <dll> through delay imports (delay_import in
// cmake/SystemDllImports.cmake). At global scope only.
#define DECLARE_DELAY_IMPORTS(variable, dll) \
  extern const IMAGE_DELAYLOAD_DESCRIPTOR variable __asm__("__DELAY_IMPORT_DESCRIPTOR_lib" #dll "_delayed_a")

// Limits every later DLL load to the system folder; called first thing in
// the process, before the C run time starts.
void RestrictDllSearch();
// Loads the DLL from the system folder by its full path, its own imports
// looked for there first too. A later load by the bare name takes this module.
HMODULE LoadSystemLibrary(const wchar_t* name);
// Loads a DLL of delay imports from the system folder and binds every
// function of `imports` to it at once, before any of them is called: no call
// then goes through the toolchain's delay-load thunk, which loses the
// floating-point arguments of a first call on x86-64. False where the DLL
// cannot be loaded or lacks one of the functions.
bool LoadSystemLibraryForDelayImports(const wchar_t* name, const IMAGE_DELAYLOAD_DESCRIPTOR& imports);
// The shell is a delay import, since its own imports would otherwise load
// with the image's, before the search is limited. Only the folder dialog and
// the links need it, so each loads it first; start-up does without it.
bool LoadShell();
