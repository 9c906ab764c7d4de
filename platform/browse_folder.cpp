#include "browse_folder.h"

#include <windows.h>
#include <shlobj.h>

#include "system_libraries.h"
#include "window_loader.h"

Text BrowseForFolder(const Text& title) {
  if (!LoadShell()) return {};
  std::wstring wideTitle = WideFromGbk(title);
  BROWSEINFOW browse{};
  browse.hwndOwner = GetActiveWindow();
  browse.lpszTitle = wideTitle.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE | BIF_EDITBOX;

  DisabledWindows windows = DisableLoadedWindows(nullptr);
  PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
  GiveBackWindows(windows);
  if (!chosen) return {};

  wchar_t path[MAX_PATH];
  bool hasPath = SHGetPathFromIDListW(chosen, path);
  CoTaskMemFree(chosen);
  return hasPath ? GbkFromWide(path) : Text{};
}
