#include "build_paths.h"

#include <windows.h>

// Wine maps the drive Z: to the Linux root.
std::wstring WindowsPath(std::wstring path) {
  for (wchar_t& character : path)
    if (character == L'/') character = L'\\';
  return path.starts_with(L"\\") ? L"Z:" + path : path;
}

std::wstring MarkerProgram() { return WindowsPath(L"" E2E_MARKER_PROGRAM); }

std::wstring PayloadFolder() { return WindowsPath(L"" E2E_PAYLOAD_FOLDER); }

std::wstring ScreenshotFolder() {
  wchar_t value[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(L"E2E_SCREENS", value, MAX_PATH);
  if (length > 0 && length < MAX_PATH) return WindowsPath(value);
  return WindowsPath(L"" E2E_SCREENS_DEFAULT);
}

std::wstring PlantedDll(const std::wstring& name) {
  return WindowsPath(L"" E2E_PLANTED_DLL_FOLDER) + L"\\" + name + L".dll";
}
