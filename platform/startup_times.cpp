#include "startup_times.h"

#include <windows.h>
#include <psapi.h>

namespace {

constexpr wchar_t kFileVariable[] = L"VANTREL_STARTUP_TIMES";
constexpr int kMostSteps = 256;  // more are not recorded

struct StepRecord {
  const char* name;
  long number;
  double startMs, endMs;     // since the process was created
  SIZE_T peakWorkingSet;     // at the step's end
};

bool gRecording = false;
wchar_t gFile[MAX_PATH];
double gMsAtCounterStart = 0;  // the process's age when the counter was first read
LARGE_INTEGER gCounterStart{}, gFrequency{};
StepRecord gSteps[kMostSteps];
int gStepCount = 0;

double FiletimeMs(const FILETIME& time) {
  return static_cast<double>(ULARGE_INTEGER{{time.dwLowDateTime, time.dwHighDateTime}}.QuadPart) / 10000.0;
}

double NowMs() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return gMsAtCounterStart + static_cast<double>(now.QuadPart - gCounterStart.QuadPart) * 1000.0 /
                                 static_cast<double>(gFrequency.QuadPart);
}

SIZE_T PeakWorkingSet() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
}

int AddStep(const char* name, long number, double startMs) {
  if (gStepCount == kMostSteps) return -1;
  gSteps[gStepCount] = {name, number, startMs, startMs, PeakWorkingSet()};
  return gStepCount++;
}

}  // namespace

void StartStartupTimes() {
  DWORD length = GetEnvironmentVariableW(kFileVariable, gFile, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  FILETIME created, exited, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  GetSystemTimeAsFileTime(&now);  // the precise one is Windows 8 and later
  QueryPerformanceFrequency(&gFrequency);
  QueryPerformanceCounter(&gCounterStart);
  gMsAtCounterStart = FiletimeMs(now) - FiletimeMs(created);
  gRecording = true;
  int entry = AddStep("process start to entry", -1, 0);
  gSteps[entry].endMs = gMsAtCounterStart;
}

bool IsRecordingStartupTimes() { return gRecording; }

// One line a step: name, number, start and end in microseconds since the
// process was created, and the peak working set in KiB at its end.
void FinishStartupTimes() {
  if (!gRecording) return;
  AddStep("first paint done", -1, NowMs());
  gRecording = false;
  HANDLE file = CreateFileW(gFile, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  for (int index = 0; index < gStepCount; ++index) {
    const StepRecord& step = gSteps[index];
    char line[160];
    int length = wsprintfA(line, "%s\t%ld\t%d\t%d\t%lu\n", step.name, step.number,
                           static_cast<int>(step.startMs * 1000), static_cast<int>(step.endMs * 1000),
                           static_cast<unsigned long>(step.peakWorkingSet / 1024));
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
  }
  CloseHandle(file);
}

StartupStep::StartupStep(const char* name, long number) : index_(gRecording ? AddStep(name, number, NowMs()) : -1) {}

StartupStep::~StartupStep() {
  if (index_ < 0 || !gRecording) return;
  gSteps[index_].endMs = NowMs();
  gSteps[index_].peakWorkingSet = PeakWorkingSet();
}
