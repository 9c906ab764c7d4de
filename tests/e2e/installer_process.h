// One run of the installer's executable, ended at the latest when this goes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class InstallerProcess {
 public:
  // The arguments, when given, follow the quoted executable on the command line.
  InstallerProcess(const std::wstring& executable, const std::wstring& currentFolder,
                   const std::wstring& arguments = L"");
  ~InstallerProcess();
  InstallerProcess(const InstallerProcess&) = delete;
  InstallerProcess& operator=(const InstallerProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  DWORD Id() const { return id_; }
  HANDLE Handle() const { return process_; }
  bool HasEnded() const;
  // The exit code, or nothing when it still runs after the wait.
  std::optional<DWORD> WaitForExit(int timeoutMilliseconds) const;

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};
