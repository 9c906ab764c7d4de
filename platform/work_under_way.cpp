#include "work_under_way.h"

#include <windows.h>

#include <atomic>

#include "window_handover.h"

namespace {

// Both are sequentially consistent: either the worker sees the end and backs
// out, or the window thread sees the work and waits for it.
std::atomic<bool> gEnding{false};
std::atomic<int> gWorkUnderWay{0};

HANDLE WorkFinishedEvent() {
  static HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  return event;
}

}  // namespace

WorkUnderWay::WorkUnderWay() {
  WorkFinishedEvent();  // made before any wait needs it
  ++gWorkUnderWay;
  if (gEnding) {
    --gWorkUnderWay;
    SetEvent(WorkFinishedEvent());
    throw WindowGone{};
  }
}

WorkUnderWay::~WorkUnderWay() {
  --gWorkUnderWay;
  if (gEnding) SetEvent(WorkFinishedEvent());
}

void StopNewWork() { gEnding = true; }

bool IsProgramEnding() { return gEnding; }

bool IsWorkUnderWay() { return gWorkUnderWay > 0; }

void WaitForWorkUnderWay() {
  while (IsWorkUnderWay()) {
    HANDLE finished = WorkFinishedEvent();
    MsgWaitForMultipleObjects(1, &finished, FALSE, INFINITE, QS_SENDMESSAGE);
    // Delivers the hand-overs sent meanwhile; posted messages stay queued.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
}
