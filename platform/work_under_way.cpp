#include "work_under_way.h"

#include <windows.h>

#include <atomic>

#include "window_handover.h"

namespace {

// The largest payload, about 11 MB, takes some 11 s onto a slow stick at
// 1 MB/s. 20 s leaves room for one slower still, and a person who closed the
// window is not left with a process that lingers for long out of sight.
constexpr ULONGLONG kWorkBound = 20000;
// After the cancel, the time the work gets to come out through its failure
// path, which removes what it had half written.
constexpr ULONGLONG kCancelledWorkGrace = 2000;

// Both are sequentially consistent: either the worker sees the end and backs
// out, or the window thread sees the work and waits for it.
std::atomic<bool> gEnding{false};
std::atomic<DWORD> gHolder{0};  // the thread holding work under way, or 0

// Changes of the holder, and cancelling its I/O, take this: the thread
// cancelled is still inside its work, so its id names that thread.
SRWLOCK gHolderLock = SRWLOCK_INIT;

HANDLE WorkFinishedEvent() {
  static HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  return event;
}

// Ends the calling thread's hold; false when it held nothing.
bool ReleaseHold() {
  AcquireSRWLockExclusive(&gHolderLock);
  const bool held = gHolder == GetCurrentThreadId();
  if (held) gHolder = 0;
  ReleaseSRWLockExclusive(&gHolderLock);
  return held;
}

// A write to a share that stopped answering, or to a device pulled out, then
// fails at once instead of never returning.
void CancelWorkUnderWay() {
  AcquireSRWLockShared(&gHolderLock);
  if (const DWORD holder = gHolder) {
    if (HANDLE thread = OpenThread(THREAD_TERMINATE, FALSE, holder)) {
      CancelSynchronousIo(thread);
      CloseHandle(thread);
    }
  }
  ReleaseSRWLockShared(&gHolderLock);
}

// False when the deadline came first.
bool WaitForWorkUntil(ULONGLONG deadline) {
  HANDLE finished = WorkFinishedEvent();
  while (IsWorkUnderWay()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    MsgWaitForMultipleObjects(1, &finished, FALSE, static_cast<DWORD>(deadline - now), QS_SENDMESSAGE);
    // Delivers the hand-overs sent meanwhile; posted messages stay queued.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  return true;
}

}  // namespace

WorkUnderWay::WorkUnderWay() {
  WorkFinishedEvent();  // made before any wait needs it
  AcquireSRWLockExclusive(&gHolderLock);
  gHolder = GetCurrentThreadId();
  ReleaseSRWLockExclusive(&gHolderLock);
  if (gEnding) {
    ReleaseHold();
    SetEvent(WorkFinishedEvent());
    throw WindowGone{};
  }
}

WorkUnderWay::~WorkUnderWay() {
  if (ReleaseHold() && gEnding) SetEvent(WorkFinishedEvent());
}

void StopNewWork() { gEnding = true; }

bool IsProgramEnding() { return gEnding; }

bool IsWorkUnderWay() { return gHolder != 0; }

// The bound runs from the first wait and the grace from the one cancel: a
// session's end that comes during the wait for a close, or the clean-up
// after a session's end, does not start either again.
bool WaitForWorkUnderWay() {
  static const ULONGLONG deadline = GetTickCount64() + kWorkBound;
  if (WaitForWorkUntil(deadline)) return true;
  static const ULONGLONG graceEnd = [] {
    CancelWorkUnderWay();
    return GetTickCount64() + kCancelledWorkGrace;
  }();
  return WaitForWorkUntil(graceEnd);
}

void AbandonWorkUnderWay() {
  if (ReleaseHold()) SetEvent(WorkFinishedEvent());
}
