// Stands in for a program the installer must or must not start: it records
// that it ran, and its current folder, in "<its own path>.ran" beside itself.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  wchar_t folder[MAX_PATH];
  DWORD selfLength = GetModuleFileNameW(nullptr, self, MAX_PATH);
  DWORD folderLength = GetCurrentDirectoryW(MAX_PATH, folder);
  if (selfLength == 0 || folderLength == 0) return 1;
  std::wstring record = std::wstring(self, selfLength) + L".ran";
  HANDLE file = CreateFileW(record.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, folder, folderLength * sizeof(wchar_t), &written, nullptr);
  CloseHandle(file);
  return 0;
}
