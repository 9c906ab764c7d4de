#include "machine_state.h"

#include <windows.h>
#include <shlobj.h>

#include "disk.h"
#include "process_windows.h"

namespace {

std::wstring SpecialFolder(int folder) {
  wchar_t path[MAX_PATH] = L"";
  SHGetSpecialFolderPathW(nullptr, path, folder, FALSE);
  std::wstring text = path;
  if (!text.empty() && text.back() != L'\\') text += L'\\';
  return text;
}

}  // namespace

std::wstring DesktopFolder() { return SpecialFolder(CSIDL_DESKTOPDIRECTORY); }
std::wstring ProgramsFolder() { return SpecialFolder(CSIDL_PROGRAMS); }
std::wstring QuickLaunchFolder() {
  return SpecialFolder(CSIDL_APPDATA) + L"Microsoft\\Internet Explorer\\Quick Launch\\";
}

std::wstring DesktopLink() { return DesktopFolder() + L"Vantrelkit.lnk"; }
std::wstring StartMenuLink() { return ProgramsFolder() + L"Vantrelkit\\Vantrelkit.lnk"; }
std::wstring QuickLaunchLink(const std::wstring& name) { return QuickLaunchFolder() + name + L".lnk"; }

void RestoreMachine() {
  // The installer's windows, and the placeholder programs an install starts.
  EndProcessesWithWindowClass(L"VantrelkitWindow");
  EndProcessesWithWindowClass(L"VantrelPlaceholderWindow");
  RemoveTree(kIniFile);
  RemoveTree(DesktopLink());
  RemoveTree(ProgramsFolder() + L"Vantrelkit");
  // A fresh prefix has no Quick Launch folder; scenarios that want one make it.
  RemoveTree(QuickLaunchFolder());
  RemoveTree(kDefaultInstallFolder);
  RemoveTree(L"C:\\Vantrelkit");
  RemoveTree(kProgramDecoy);
  RemoveTree(std::wstring(kProgramDecoy) + L".ran");
  RemoveTree(kScenarioRoot);
}
