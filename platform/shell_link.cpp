#include "shell_link.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "system_libraries.h"

namespace {

// The system error number a COM failure wraps, or 0 where it wraps none.
unsigned long WrappedErrorNumber(HRESULT result) {
  return HRESULT_FACILITY(result) == FACILITY_WIN32 ? HRESULT_CODE(result) : 0;
}

// A COM failure as the system error number it wraps, else as itself.
unsigned long ErrorNumber(HRESULT result) {
  const unsigned long wrapped = WrappedErrorNumber(result);
  return wrapped != 0 ? wrapped : static_cast<unsigned long>(result);
}

}  // namespace

Text ShortcutFileName(const Text& linkName) {
  // GBK trail bytes are never '.', so a byte test is exact.
  return linkName.find('.') == Text::npos ? linkName + ".lnk" : linkName;
}

// The class and interface ids come from __uuidof, not from the uuid library,
// whose object files would bring some 40 KB of other ids into the image.
OpResult CreateShortcut(const Text& linkName, const Text& target) {
  IShellLinkW* link = nullptr;
  HRESULT result = CoCreateInstance(__uuidof(ShellLink), nullptr, CLSCTX_INPROC_SERVER, __uuidof(IShellLinkW),
                                    reinterpret_cast<void**>(&link));
  if (FAILED(result)) return {false, ErrorNumber(result)};
  IPersistFile* file = nullptr;
  result = link->QueryInterface(__uuidof(IPersistFile), reinterpret_cast<void**>(&file));
  if (SUCCEEDED(result)) {
    link->SetPath(WideFromGbk(target).c_str());
    link->SetShowCmd(SW_SHOW);
    result = file->Save(WideFromGbk(ShortcutFileName(linkName)).c_str(), TRUE);
    file->Release();
  }
  link->Release();
  if (FAILED(result)) return {false, ErrorNumber(result)};
  return OpResult::Done();
}

// The code comes from the answer itself: the older SHGetSpecialFolderPathW
// need not set the last error, which may then be left over from another call.
SpecialFolder SpecialFolderPath(int folder) {
  if (!LoadShell()) {
    const DWORD error = GetLastError();
    return {{}, error != ERROR_SUCCESS ? error : ERROR_MOD_NOT_FOUND};
  }
  wchar_t path[MAX_PATH] = L"";
  const HRESULT result = SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, path);
  // An empty answer would make "\" of it, the root of the current drive.
  if (FAILED(result) || path[0] == L'\0') {
    const unsigned long wrapped = WrappedErrorNumber(result);
    return {{}, wrapped != 0 ? wrapped : ERROR_PATH_NOT_FOUND};
  }
  // Tested before the conversion: a GBK trail byte can look like a backslash.
  std::wstring wide = path;
  if (wide.back() != L'\\') wide += L'\\';
  return {GbkFromWide(wide), ERROR_SUCCESS};
}
