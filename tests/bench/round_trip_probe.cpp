#include "round_trip_probe.h"

#include <cmath>

#include "stopwatch.h"

namespace {

constexpr double kProbeIntervalMs = 10;
// Long enough that a stalled window thread is measured, not cut short; a
// hung one counts as this long.
constexpr UINT kAnswerTimeoutMs = 30000;

bool SendProbe(HWND window) {
  DWORD_PTR answer = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerTimeoutMs, &answer) ||
         GetLastError() == ERROR_TIMEOUT;
}

}  // namespace

RoundTripProbe::RoundTripProbe(HWND window) : window_(window), ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  if (!ready_) return;
  thread_ = CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
  HANDLE readyOrEnded[] = {ready_, thread_};
  if (thread_) WaitForMultipleObjects(2, readyOrEnded, FALSE, INFINITE);
}

RoundTripProbe::~RoundTripProbe() {
  Stop();
  if (ready_) CloseHandle(ready_);
}

std::vector<double> RoundTripProbe::Stop() {
  if (thread_) {
    stopping_ = true;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }
  return roundTrips_;
}

DWORD WINAPI RoundTripProbe::ThreadMain(void* probe) {
  static_cast<RoundTripProbe*>(probe)->Probe();
  return 0;
}

// A thread's first message takes Wine 50-100 ms on the sender's side, for
// its own message queue and display connection: that one is not counted.
// Then probes go out on a fixed 10 ms grid; after a slow answer the next one
// goes at once and the grid skips the slots it missed, so a stall is not
// followed by a burst of probes.
void RoundTripProbe::Probe() {
  if (!SendProbe(window_)) return;
  SetEvent(ready_);
  const Stopwatch clock;
  double nextSlot = 0;
  while (!stopping_) {
    double sent = clock.ElapsedMs();
    if (!SendProbe(window_)) return;  // the window is gone
    double answered = clock.ElapsedMs();
    roundTrips_.push_back(answered - sent);
    while (nextSlot <= sent) nextSlot += kProbeIntervalMs;
    if (nextSlot > answered) Sleep(static_cast<DWORD>(std::ceil(nextSlot - answered)));
  }
}
