// Work on a worker thread that the program's end lets finish instead of
// cutting it short: a file half written where a good one was removed is
// worse than a moment's wait. The wait has a bound: a write that never
// returns is cancelled, and the program ends all the same.
#pragma once

// Held by the worker around work that must not be cut short; one thread holds
// one at a time, never nested. Made once the program has begun to end, it
// throws WindowGone, so nothing new starts. While the program ends, a
// hand-over from the work is answered as "gone": it must not need one to
// finish.
//
// The thread that holds it may still end the program (EndProgram,
// FatalRuntimeError): it gives the work up first (AbandonWorkUnderWay), so the
// end never waits for work whose thread waits for the end.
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
// answering the worker's hand-overs (as gone) meanwhile. Past the bound the
// work's synchronous I/O is cancelled, and a moment later the wait ends
// whether the work has or not: false when it has not. The program waits
// once: a later call waits only for what is left of the same bound and
// moment. Call after StopNewWork.
bool WaitForWorkUnderWay();

// Gives up the work the calling thread holds, if any: the end no longer
// waits for it.
void AbandonWorkUnderWay();
