#include "process_windows.h"

#include <tlhelp32.h>

#include <cwchar>

namespace {

// Cross-process messages with a time limit, so that a hung installer fails a
// test instead of hanging the driver.
constexpr UINT kMessageTimeout = 5000;

struct Search {
  DWORD processId;
  const std::wstring* className;
  const std::optional<std::wstring>* title;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<Search*>(parameter);
  if (!IsWindowVisible(window)) return TRUE;
  if (search.processId != 0 && ProcessOf(window) != search.processId) return TRUE;
  if (ClassNameOf(window) != *search.className) return TRUE;
  if (*search.title && ReadWindowText(window) != **search.title) return TRUE;
  search.found.push_back(window);
  return TRUE;
}

struct ProcessSearch {
  DWORD processId;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOfProcess(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<ProcessSearch*>(parameter);
  if (ProcessOf(window) == search.processId) search.found.push_back(window);
  return TRUE;
}

struct ControlSearch {
  int id;
  HWND found;
};

BOOL CALLBACK MatchControl(HWND window, LPARAM parameter) {
  auto& search = *reinterpret_cast<ControlSearch*>(parameter);
  if (GetDlgCtrlID(window) != search.id) return TRUE;
  search.found = window;
  return FALSE;
}

std::wstring ExecutableOfProcess(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return {};
  wchar_t path[MAX_PATH];
  DWORD length = MAX_PATH;
  bool known = QueryFullProcessImageNameW(process, 0, path, &length);
  CloseHandle(process);
  return known ? std::wstring(path, length) : std::wstring();
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId) {
  ProcessSearch search{processId, {}};
  EnumWindows(CollectOfProcess, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<HWND> VisibleTopLevelWindows(DWORD processId, const std::wstring& className,
                                         const std::optional<std::wstring>& title) {
  Search search{processId, &className, &title, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindControl(HWND root, int id) {
  ControlSearch search{id, nullptr};
  EnumChildWindows(root, MatchControl, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring ReadWindowText(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeout, &length)) return {};
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           kMessageTimeout, &copied))
    return {};
  text.resize(copied);
  return text;
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256];
  int length = GetClassNameW(window, name, 256);
  return std::wstring(name, length > 0 ? length : 0);
}

bool IsTicked(HWND checkBox) {
  DWORD_PTR state = 0;
  SendMessageTimeoutW(checkBox, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeout, &state);
  return state == BST_CHECKED;
}

DWORD ProcessOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId;
}

std::wstring ExecutableOf(HWND window) { return ExecutableOfProcess(ProcessOf(window)); }

bool AnyProcessRunsFrom(const std::wstring& executable) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  bool found = false;
  for (bool more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
    found = _wcsicmp(ExecutableOfProcess(entry.th32ProcessID).c_str(), executable.c_str()) == 0;
  CloseHandle(snapshot);
  return found;
}

void EndProcessesWithWindowClass(const std::wstring& className) {
  for (HWND window : VisibleTopLevelWindows(0, className)) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessOf(window));
    if (!process) continue;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
}
