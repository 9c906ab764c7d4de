#include "folder_dialog.h"

#include <shlobj.h>

#include "process_windows.h"
#include "wait_for.h"

HWND WaitForFolderDialog(DWORD processId) {
  HWND dialog = nullptr;
  WaitFor(
      [&] {
        auto dialogs = VisibleTopLevelWindows(processId, L"#32770");
        dialog = dialogs.empty() ? nullptr : dialogs.front();
        return dialog != nullptr;
      },
      kScreenTimeout * 2);
  return dialog;
}

bool SelectFolderInDialog(HWND dialog, HANDLE process, const std::wstring& folder) {
  size_t size = (folder.size() + 1) * sizeof(wchar_t);
  void* remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!remote) return false;
  DWORD_PTR answer = 0;
  bool selected = WriteProcessMemory(process, remote, folder.c_str(), size, nullptr) &&
                  SendMessageTimeoutW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(remote),
                                      SMTO_ABORTIFHUNG, kScreenTimeout, &answer);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  return selected;
}
