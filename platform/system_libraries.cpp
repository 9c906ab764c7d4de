#include "system_libraries.h"

#include <windows.h>

// The image this code is linked into, which holds the tables of its delay
// imports; the linker provides it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// What the system's DLLs load by name on Windows 7 for this program's
// windows, the folder dialog, links and picture decoding. Known DLLs are left
// out: Windows always maps them from the system folder.
constexpr const wchar_t* kLoadedByNameLater[] = {
    L"uxtheme.dll", L"dwmapi.dll", L"version.dll", L"propsys.dll", L"windowscodecs.dll",
    L"cryptbase.dll", L"profapi.dll", L"userenv.dll", L"linkinfo.dll", L"ntshrui.dll",
    L"cscapi.dll", L"srvcli.dll", L"slc.dll", L"apphelp.dll", L"ntmarta.dll",
};

// What the system's DLLs take through delay imports, which Wine resolves
// without the restriction (its theme takes msimg32 so): loaded from the
// system folder first, the module is the one they get.
constexpr const wchar_t* kTakenThroughDelayImports[] = {L"msimg32.dll"};

using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);

// A table of delay imports gives its addresses relative to the image.
template <typename T>
T* InImage(DWORD relativeAddress) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(&__ImageBase) + relativeAddress);
}

// Fills every slot of the table as the thunk's first call would fill its
// own; the module is recorded as the one the functions came from.
bool BindDelayImports(HMODULE module, const IMAGE_DELAYLOAD_DESCRIPTOR& imports) {
  const auto* names = InImage<const IMAGE_THUNK_DATA>(imports.ImportNameTableRVA);
  auto* slots = InImage<IMAGE_THUNK_DATA>(imports.ImportAddressTableRVA);
  for (; names->u1.AddressOfData != 0; ++names, ++slots) {
    const char* name =
        IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)
            ? MAKEINTRESOURCEA(IMAGE_ORDINAL(names->u1.Ordinal))
            : reinterpret_cast<const char*>(InImage<IMAGE_IMPORT_BY_NAME>(names->u1.AddressOfData)->Name);
    FARPROC function = GetProcAddress(module, name);
    if (!function) return false;
    slots->u1.Function = reinterpret_cast<ULONG_PTR>(function);
  }
  *InImage<HMODULE>(imports.ModuleHandleRVA) = module;
  return true;
}

}  // namespace

DECLARE_DELAY_IMPORTS(gShellImports, shell32);

void RestrictDllSearch() {
  // Looked up, not imported: Windows 7 has it only with its update KB2533623.
  auto setDefaultDllDirectories = reinterpret_cast<SetDefaultDllDirectoriesCall>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (!setDefaultDllDirectories || !setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    // Without it the program's own folder always comes first in the search
    // and cannot be taken out. So the current folder leaves the search, and
    // every name the run would load later is loaded now from the system
    // folder: a load by a name that is already loaded takes that module.
    SetDllDirectoryW(L"");
    for (const wchar_t* name : kLoadedByNameLater) LoadSystemLibrary(name);
  }
  for (const wchar_t* name : kTakenThroughDelayImports) LoadSystemLibrary(name);
}

bool LoadShell() { return LoadSystemLibraryForDelayImports(L"shell32.dll", gShellImports); }

bool LoadSystemLibraryForDelayImports(const wchar_t* name, const IMAGE_DELAYLOAD_DESCRIPTOR& imports) {
  HMODULE module = LoadSystemLibrary(name);
  return module && BindDelayImports(module, imports);
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  UINT folderLength = GetSystemDirectoryW(path, MAX_PATH);
  if (folderLength == 0 || folderLength + 1 + lstrlenW(name) >= MAX_PATH) return nullptr;
  path[folderLength] = L'\\';
  lstrcpyW(path + folderLength + 1, name);
  // The altered search looks for the DLL's own imports in its folder first.
  return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
