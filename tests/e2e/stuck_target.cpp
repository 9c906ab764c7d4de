#include "stuck_target.h"

#include "build_paths.h"
#include "wait_for.h"

namespace {

// Wine answers GetFileAttributes on a FIFO with an error; a search finds it.
bool Exists(std::wstring path) {
  if (path.ends_with(L"\\")) path.pop_back();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

}  // namespace

StuckTarget::StuckTarget(const std::wstring& name, const std::wstring& target) {
  const std::wstring linuxFolder =
      L"" E2E_STUCK_TARGET_FOLDER L"/" + std::to_wstring(GetCurrentProcessId()) + L"-" + name + L"/";
  std::wstring linuxFifo = linuxFolder + target;
  for (wchar_t& character : linuxFifo)
    if (character == L'\\') character = L'/';
  folder_ = WindowsPath(linuxFolder);
  fifo_ = WindowsPath(linuxFifo);
  // Wine starts a Linux program as it starts a Windows one.
  std::wstring commandLine = L"\"" E2E_PYTHON L"\" \"" E2E_STUCK_FIFO_SCRIPT L"\" \"" + linuxFifo + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(L"" E2E_PYTHON, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    return;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  started_ = true;
}

StuckTarget::~StuckTarget() {
  if (!started_ || !Exists(fifo_)) return;
  HANDLE done = CreateFileW((fifo_ + L".done").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  if (done != INVALID_HANDLE_VALUE) CloseHandle(done);
  WaitFor([&] { return !Exists(folder_); }, kExitTimeout);
}

bool StuckTarget::WaitUntilReady(int timeoutMilliseconds) const {
  return started_ && WaitFor([&] { return Exists(fifo_); }, timeoutMilliseconds);
}

bool StuckTarget::WaitUntilWriting(int timeoutMilliseconds) const {
  return started_ && WaitFor([&] { return Exists(fifo_ + L".writing"); }, timeoutMilliseconds);
}
