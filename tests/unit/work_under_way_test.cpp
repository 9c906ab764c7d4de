// The program's end and the work under way on a worker thread.
#include <gtest/gtest.h>

#include <windows.h>

#include "runtime.h"
#include "threads.h"
#include "work_under_way.h"

namespace {

constexpr int kEndedByTheWorker = 7;
constexpr UINT kStillWaiting = 99;
// Well inside the bound on the wait for work under way: an end that waited
// for the worker's own work would still be waiting.
constexpr DWORD kLongestEnd = 5000;

void EndTheProgramInsideWork() {
  WorkUnderWay holding;
  EndProgram(kEndedByTheWorker);
}

DWORD WINAPI EndTheProcessAsStillWaiting(void*) {
  Sleep(kLongestEnd);
  TerminateProcess(GetCurrentProcess(), kStillWaiting);
  return 0;
}

[[noreturn]] void RunTheWindowThreadWhileTheWorkerEnds() {
  InitRuntime();
  HANDLE watch = CreateThread(nullptr, 0, EndTheProcessAsStillWaiting, nullptr, 0, nullptr);
  if (!watch || !StartThread(EndTheProgramInsideWork)) TerminateProcess(GetCurrentProcess(), 2);
  for (;;) DelayProcessingEvents(100);
}

// The worker ends the program while it holds work under way: the window
// thread ends it at once instead of waiting for work that cannot finish.
TEST(WorkUnderWayDeathTest, AnEndFromTheWorkersOwnWorkDoesNotWaitForIt) {
  EXPECT_EXIT(RunTheWindowThreadWhileTheWorkerEnds(), testing::ExitedWithCode(kEndedByTheWorker), "");
}

}  // namespace
