#include "held_target.h"

namespace {

// Small, so that a payload's write blocks after its first few kilobytes.
constexpr DWORD kPipeBuffer = 4096;

}  // namespace

HeldTarget::HeldTarget(const std::wstring& folder, const std::wstring& target)
    : pipe_(CreateNamedPipeW((folder + target).c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED,
                             PIPE_TYPE_BYTE | PIPE_WAIT, 1, kPipeBuffer, kPipeBuffer, 0, nullptr)),
      connected_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      readDone_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  connection_.hEvent = connected_;
  if (pipe_ == INVALID_HANDLE_VALUE) return;
  // Overlapped: answers at once, and the event tells when a writer comes.
  if (!ConnectNamedPipe(pipe_, &connection_) && GetLastError() == ERROR_PIPE_CONNECTED) SetEvent(connected_);
}

HeldTarget::~HeldTarget() {
  if (pipe_ != INVALID_HANDLE_VALUE) {
    CancelIo(pipe_);
    CloseHandle(pipe_);
  }
  CloseHandle(connected_);
  CloseHandle(readDone_);
}

bool HeldTarget::WaitUntilOpened(int timeoutMilliseconds) {
  return pipe_ != INVALID_HANDLE_VALUE && WaitForSingleObject(connected_, timeoutMilliseconds) == WAIT_OBJECT_0;
}

bool HeldTarget::WasOpened() const { return WaitForSingleObject(connected_, 0) == WAIT_OBJECT_0; }

std::optional<std::string> HeldTarget::ReadUntilClosed(int timeoutMilliseconds) {
  if (!WasOpened()) return std::nullopt;
  const ULONGLONG end = GetTickCount64() + timeoutMilliseconds;
  std::string bytes;
  char chunk[65536];
  for (;;) {
    OVERLAPPED read{};
    read.hEvent = readDone_;
    ResetEvent(readDone_);
    DWORD count = 0;
    if (!ReadFile(pipe_, chunk, sizeof chunk, nullptr, &read) && GetLastError() != ERROR_IO_PENDING)
      return GetLastError() == ERROR_BROKEN_PIPE ? std::optional(bytes) : std::nullopt;
    const ULONGLONG now = GetTickCount64();
    if (now >= end || WaitForSingleObject(readDone_, static_cast<DWORD>(end - now)) != WAIT_OBJECT_0) {
      CancelIo(pipe_);
      return std::nullopt;
    }
    // A broken pipe is the writer's end closed, whether or not it wrote everything.
    if (!GetOverlappedResult(pipe_, &read, &count, FALSE))
      return GetLastError() == ERROR_BROKEN_PIPE ? std::optional(bytes) : std::nullopt;
    bytes.append(chunk, count);
  }
}

std::wstring HeldTargetFolder(const std::wstring& name) {
  return L"\\\\.\\pipe\\vantrelkit-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name + L"\\";
}
