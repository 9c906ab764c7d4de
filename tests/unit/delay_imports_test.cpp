// Functions of a DLL taken through delay imports, loaded from the system
// folder as the installer loads GDI+ and the shell: their first call gets
// its arguments whole, floating-point ones included.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "system_libraries.h"

extern "C" void CopyThreeDoubles(double first, double second, double third, double* copies);

DECLARE_DELAY_IMPORTS(gDoubleArgumentsImports, double_arguments);

namespace {

constexpr wchar_t kDllName[] = L"double_arguments.dll";

std::wstring FolderOf(HMODULE module) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.rfind(L'\\') + 1);
}

std::wstring SystemFolder() {
  wchar_t path[MAX_PATH];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  return std::wstring(path, length) + L"\\";
}

// The test's DLL, built beside the test program, put where the installer's
// DLLs come from for as long as this lives.
class DllInSystemFolder {
 public:
  DllInSystemFolder() : path_(SystemFolder() + kDllName) {
    placed_ = CopyFileW((FolderOf(nullptr) + kDllName).c_str(), path_.c_str(), FALSE);
  }
  ~DllInSystemFolder() {
    if (HMODULE module = GetModuleHandleW(kDllName)) FreeLibrary(module);
    if (placed_) DeleteFileW(path_.c_str());
  }
  DllInSystemFolder(const DllInSystemFolder&) = delete;
  DllInSystemFolder& operator=(const DllInSystemFolder&) = delete;

  bool Placed() const { return placed_; }

 private:
  std::wstring path_;
  bool placed_;
};

TEST(DelayImports, TheFirstCallGetsItsFloatingPointArguments) {
  DllInSystemFolder dll;
  ASSERT_TRUE(dll.Placed()) << "cannot copy the test's DLL into the system folder: " << GetLastError();
  ASSERT_TRUE(LoadSystemLibraryForDelayImports(kDllName, gDoubleArgumentsImports));
  double copies[3] = {};
  CopyThreeDoubles(0.1, -2.5e300, 6.02214076e23, copies);
  EXPECT_EQ(copies[0], 0.1);
  EXPECT_EQ(copies[1], -2.5e300);
  EXPECT_EQ(copies[2], 6.02214076e23);
}

// A system DLL of another name lacks the function: the load says so.
TEST(DelayImports, ADllWithoutTheFunctionsFailsTheLoad) {
  EXPECT_FALSE(LoadSystemLibraryForDelayImports(L"version.dll", gDoubleArgumentsImports));
}

}  // namespace
