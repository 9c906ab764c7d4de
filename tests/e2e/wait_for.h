// Polling instead of fixed sleeps: Wine's speed varies from run to run.
#pragma once

#include <windows.h>

constexpr int kFirstWindowTimeout = 20000;  // Wine is slow to start a process
constexpr int kScreenTimeout = 5000;        // a click's effect on screen
constexpr int kInstallTimeout = 180000;     // 26 MB written, a log line at a time
constexpr int kExitTimeout = 15000;

template <typename Condition>
bool WaitFor(Condition condition, int timeoutMilliseconds) {
  const ULONGLONG end = GetTickCount64() + timeoutMilliseconds;
  for (;;) {
    if (condition()) return true;
    if (GetTickCount64() >= end) return false;
    Sleep(15);
  }
}
