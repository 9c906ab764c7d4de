// A target file whose write never returns, not even when the writer's I/O is
// cancelled: a FIFO of the Linux file system that a Linux process holds open
// and never reads (stuck_fifo.py). Wine writes to it with a plain blocking
// system call, out of a cancel's reach.
#pragma once

#include <windows.h>

#include <string>

class StuckTarget {
 public:
  // In a fresh folder of this test process, called `name`; `target` as the
  // installer joins it to the folder.
  StuckTarget(const std::wstring& name, const std::wstring& target);
  // Lets the holder go, which removes the folder.
  ~StuckTarget();
  StuckTarget(const StuckTarget&) = delete;
  StuckTarget& operator=(const StuckTarget&) = delete;

  // The folder to install into, as the installer takes it ("Z:\...\").
  const std::wstring& Folder() const { return folder_; }
  // Whether the FIFO is in place and held, within the wait.
  bool WaitUntilReady(int timeoutMilliseconds) const;
  // Whether a writer's bytes wait in the FIFO, within the wait.
  bool WaitUntilWriting(int timeoutMilliseconds) const;

 private:
  std::wstring folder_;
  std::wstring fifo_;
  bool started_ = false;
};
