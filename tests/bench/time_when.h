// The moment a condition first holds, seen within 5 ms: the waits of the
// end-to-end driver look every 15 ms, too coarse for timing.
#pragma once

#include <windows.h>

#include "cannot_measure.h"
#include "stopwatch.h"
#include "wait_for.h"

// In ms on the clock; throws CannotMeasure with `what` when the condition
// has not held within the install's timeout.
template <typename Condition>
double TimeWhen(Condition condition, const Stopwatch& clock, const char* what) {
  constexpr DWORD kPollIntervalMs = 5;
  const double end = clock.ElapsedMs() + kInstallTimeout;
  for (;;) {
    double now = clock.ElapsedMs();
    if (condition()) return now;
    Expect(now < end, what);
    Sleep(kPollIntervalMs);
  }
}
