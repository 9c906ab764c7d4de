// One run of the installer's executable, ended at the latest when this goes.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class InstallerProcess {
 public:
  InstallerProcess(const std::wstring& executable, const std::wstring& currentFolder);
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
