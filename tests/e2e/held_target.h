// A target file that holds the installer inside its write until the test
// lets it go: a named pipe under the name the installer writes to. An
// install folder of "\\.\pipe\<name>\" sends every target there; the writer
// blocks once the pipe's small buffer is full, until the test reads.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

class HeldTarget {
 public:
  // `folder` is a pipe folder ("\\.\pipe\<name>\"), `target` as the installer joins it.
  HeldTarget(const std::wstring& folder, const std::wstring& target);
  ~HeldTarget();
  HeldTarget(const HeldTarget&) = delete;
  HeldTarget& operator=(const HeldTarget&) = delete;

  // Whether the installer opened it (and so is writing or about to), within the wait.
  bool WaitUntilOpened(int timeoutMilliseconds);
  bool WasOpened() const;
  // Lets the write go: what was written by the time the writer's end
  // closed (or its process ended), or nothing when the wait ran out first.
  std::optional<std::string> ReadUntilClosed(int timeoutMilliseconds);

 private:
  HANDLE pipe_ = INVALID_HANDLE_VALUE;
  HANDLE connected_ = nullptr;
  HANDLE readDone_ = nullptr;
  OVERLAPPED connection_{};
};

// A pipe folder of this test process, so that runs never meet.
std::wstring HeldTargetFolder(const std::wstring& name);
