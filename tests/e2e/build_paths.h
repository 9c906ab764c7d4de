// Where the build put what the driver needs, as Windows paths.
#pragma once

#include <string>

// A path that CMake handed over, as Wine sees it: a Linux path under Z:.
std::wstring WindowsPath(std::wstring path);

// The installer under test: defined by each program that drives one
// (installer_under_test.cpp).
std::wstring InstallerExecutable();
std::wstring MarkerProgram();
// The payload files the installer carries, as the build made them.
std::wstring PayloadFolder();
// Screenshots go to $E2E_SCREENS when set, else to e2e-screens in the build tree.
std::wstring ScreenshotFolder();
// The stand-in DLL of that name that the build made (planted_dll.cpp).
std::wstring PlantedDll(const std::wstring& name);
