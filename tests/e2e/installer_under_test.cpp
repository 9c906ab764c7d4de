#include "build_paths.h"

// The end-to-end groups drive the product tree's image; the benchmark drives
// its own tree's, which records its start-up steps. Each names it in
// E2E_INSTALLER.
std::wstring InstallerExecutable() { return WindowsPath(L"" E2E_INSTALLER); }
