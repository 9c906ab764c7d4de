// Another process's memory as the system counts it.
#pragma once

#include <windows.h>

#include <optional>

struct ProcessMemory {
  double privateMb;       // private bytes
  double peakPagefileMb;  // the most committed private memory so far
};

std::optional<ProcessMemory> ReadProcessMemoryUse(HANDLE process);
// The reading once the private bytes hold still, or after a few seconds: a
// program just started is still handing back what its start-up used.
std::optional<ProcessMemory> ReadSettledMemoryUse(HANDLE process);
