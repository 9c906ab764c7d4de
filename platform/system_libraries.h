// Where the process takes its DLLs from: the system folder only. The
// installer runs with administrator rights, often from a downloads folder
// that other programs can write to.
#pragma once

// Limits every later DLL load to the system folder; called first thing in
// the process, before the C run time starts.
void RestrictDllSearch();
// Loads the DLL from the system folder by its full path, its own imports
// looked for there first too. A later load by the bare name takes this module.
bool LoadSystemLibrary(const wchar_t* name);
// The shell is a delay import, since its own imports would otherwise load
// with the image's, before the search is limited. Only the folder dialog and
// the links need it, so each loads it first; start-up does without it.
bool LoadShell();
