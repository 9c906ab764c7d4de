#include "process_windows.h"

#include <tlhelp32.h>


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

// A path from a call that fills a buffer and returns the length it needs;
// empty where the call fails.
template <typename Fill>
std::wstring PathFrom(Fill fill) {
  std::wstring path(fill(nullptr, 0), L'\0');
  if (!path.empty()) path.resize(fill(path.data(), static_cast<DWORD>(path.size())));
  return path;
}

// One spelling of a path, so that two names of a file compare equal: whole,
// in long names, without the \\?\ prefix, in capitals.
std::wstring NormalisedPath(std::wstring path) {
  if (path.starts_with(L"\\\\?\\UNC\\"))
    path.replace(0, 8, L"\\\\");
  else if (path.starts_with(L"\\\\?\\"))
    path.erase(0, 4);
  std::wstring full = PathFrom([&](wchar_t* buffer, DWORD size) {
    return GetFullPathNameW(path.c_str(), size, buffer, nullptr);
  });
  if (!full.empty()) path = full;
  std::wstring longer = PathFrom([&](wchar_t* buffer, DWORD size) {
    return GetLongPathNameW(path.c_str(), buffer, size);
  });
  if (!longer.empty()) path = longer;
  CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  return path;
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
  const std::wstring wanted = NormalisedPath(executable);
  bool found = false;
  for (bool more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry)) {
    std::wstring running = ExecutableOfProcess(entry.th32ProcessID);
    found = !running.empty() && NormalisedPath(running) == wanted;
  }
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
