#include "installer_process.h"

InstallerProcess::InstallerProcess(const std::wstring& executable, const std::wstring& currentFolder,
                                   const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + executable + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      currentFolder.c_str(), &startup, &started))
    return;
  CloseHandle(started.hThread);
  process_ = started.hProcess;
  id_ = started.dwProcessId;
}

InstallerProcess::~InstallerProcess() {
  if (!process_) return;
  if (!HasEnded()) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 10000);
  }
  CloseHandle(process_);
}

bool InstallerProcess::HasEnded() const { return WaitForSingleObject(process_, 0) == WAIT_OBJECT_0; }

std::optional<DWORD> InstallerProcess::WaitForExit(int timeoutMilliseconds) const {
  if (WaitForSingleObject(process_, timeoutMilliseconds) != WAIT_OBJECT_0) return std::nullopt;
  DWORD exitCode = 0;
  GetExitCodeProcess(process_, &exitCode);
  return exitCode;
}
