// What the benchmark and the bare install program (bare_install.cpp) agree on.
#pragma once

#include <windows.h>

inline constexpr wchar_t kBareInstallClass[] = L"VantrelkitBareInstall";
constexpr int kBareLogBoxId = 1;
constexpr int kBareDoneButtonId = 2;
// Posted to its window: the install phase begins.
constexpr UINT kBareInstallStartMessage = WM_APP + 10;
