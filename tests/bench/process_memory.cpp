#include "process_memory.h"

#include <psapi.h>

#include <cmath>

namespace {

constexpr double kBytesPerMb = 1024.0 * 1024.0;
constexpr DWORD kSettleStepMs = 250;
constexpr int kSettleSteps = 20;
constexpr double kStillMb = 0.1;

}  // namespace

// For another process Wine leaves PrivateUsage at 0 and reports its resident
// private memory as PagefileUsage, which on Windows equals PrivateUsage. Its
// PeakPagefileUsage is that same current value, not a peak.
std::optional<ProcessMemory> ReadProcessMemoryUse(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
    return std::nullopt;
  SIZE_T privateBytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
  return ProcessMemory{static_cast<double>(privateBytes) / kBytesPerMb,
                       static_cast<double>(counters.PeakPagefileUsage) / kBytesPerMb};
}

std::optional<ProcessMemory> ReadSettledMemoryUse(HANDLE process) {
  std::optional<ProcessMemory> last = ReadProcessMemoryUse(process);
  for (int step = 0; last && step < kSettleSteps; ++step) {
    Sleep(kSettleStepMs);
    std::optional<ProcessMemory> now = ReadProcessMemoryUse(process);
    if (!now) return now;
    bool still = std::fabs(now->privateMb - last->privateMb) < kStillMb;
    last = now;
    if (still) break;
  }
  return last;
}
