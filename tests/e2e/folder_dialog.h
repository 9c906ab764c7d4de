// The system's folder dialog, opened by the installer's browse button.
#pragma once

#include <windows.h>

#include <string>

// The dialog a process shows, once it is up; nullptr when none came.
HWND WaitForFolderDialog(DWORD processId);
// Selects a folder in the dialog's tree. Wine takes the tree's selection on
// OK and ignores a typed path, so the path is handed to the dialog itself,
// written into the memory of the process that shows it.
bool SelectFolderInDialog(HWND dialog, HANDLE process, const std::wstring& folder);
