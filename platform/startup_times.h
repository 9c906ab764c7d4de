// The times of the start-up steps, for the benchmark. They are recorded only
// when the environment names a file in VANTREL_STARTUP_TIMES, and written
// there once the first window has painted; otherwise a step costs the test
// of one flag.
#pragma once

// Starts recording when asked for; called first thing in the process.
void StartStartupTimes();
// Writes what was recorded and stops recording; nothing when not recording.
void FinishStartupTimes();
bool IsRecordingStartupTimes();

// Times its own scope as one step: a name, and a number that tells steps of
// the same name apart (a control's row, a picture's size), or -1.
class StartupStep {
 public:
  explicit StartupStep(const char* name, long number = -1);
  ~StartupStep();
  StartupStep(const StartupStep&) = delete;
  StartupStep& operator=(const StartupStep&) = delete;

 private:
  int index_;  // of the record, or -1 when not recording
};
