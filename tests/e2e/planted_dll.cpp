// Stands in for a DLL that someone put where the installer might look for
// one: whatever process loads it, it records that in "<its own path>.loaded"
// and then refuses to stay, so that none of its functions is ever called.
// It is built once per name, exporting every function that name's import
// library lists, since a module importing one it lacks would not load at all.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, void*) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  constexpr wchar_t kRecordSuffix[] = L".loaded";
  wchar_t record[MAX_PATH + sizeof kRecordSuffix / sizeof(wchar_t)];
  DWORD length = GetModuleFileNameW(self, record, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return FALSE;
  lstrcpyW(record + length, kRecordSuffix);
  HANDLE file = CreateFileW(record, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return FALSE;
}

// What every export stands for; the DLL never stays loaded to be called.
extern "C" void PlantedExport() {}
