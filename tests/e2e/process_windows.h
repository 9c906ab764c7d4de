// Finding and reading another process's windows and controls.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Every top-level window of a process, hidden ones included.
std::vector<HWND> TopLevelWindows(DWORD processId);
// Visible top-level windows of a process (0: of any process) with that class
// and, when given, that title.
std::vector<HWND> VisibleTopLevelWindows(DWORD processId, const std::wstring& className,
                                         const std::optional<std::wstring>& title = std::nullopt);
// The first window inside root, at any depth, whose control id is id.
HWND FindControl(HWND root, int id);
std::wstring ReadWindowText(HWND window);
std::wstring ClassNameOf(HWND window);
bool IsTicked(HWND checkBox);
DWORD ProcessOf(HWND window);
// The executable a window's process runs, as the system names it.
std::wstring ExecutableOf(HWND window);
// Whether some process still runs from that executable file.
bool AnyProcessRunsFrom(const std::wstring& executable);
// Ends every process that shows a window of that class.
void EndProcessesWithWindowClass(const std::wstring& className);
