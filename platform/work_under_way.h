// Work on a worker thread that the program's end lets finish instead of
// cutting it short: a file half written where a good one was removed is
// worse than a moment's wait.
#pragma once

// Held by the worker around work that must not be cut short. Made once the
// program has begun to end, it throws WindowGone, so nothing new starts.
// The work it guards makes no hand-over to the window thread: that thread
// may be waiting for it.
class WorkUnderWay {
 public:
  WorkUnderWay();
  ~WorkUnderWay();
  WorkUnderWay(const WorkUnderWay&) = delete;
  WorkUnderWay& operator=(const WorkUnderWay&) = delete;
};

// From now on no new work starts and hand-overs from the worker answer that
// the window is gone. It cannot be undone.
void StopNewWork();
bool IsProgramEnding();

bool IsWorkUnderWay();

// Waits on the window thread until the work under way has finished,
// answering the worker's hand-overs (as gone) meanwhile. Call after
// StopNewWork.
void WaitForWorkUnderWay();
