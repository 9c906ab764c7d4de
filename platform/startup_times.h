// The times of the start-up steps, for the benchmark. Only a build with the
// recorder (VANTREL_STARTUP_TIMES_RECORDER, the 64-bit test build) records
// them, and only when the environment names a file in VANTREL_STARTUP_TIMES;
// they are written there once the first window has painted. Otherwise a step
// costs the test of one flag, and without the recorder nothing at all.
#pragma once

#ifdef VANTREL_STARTUP_TIMES_RECORDER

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

#else

inline void StartStartupTimes() {}
inline void FinishStartupTimes() {}
inline bool IsRecordingStartupTimes() { return false; }

class StartupStep {
 public:
  explicit StartupStep(const char*, long = -1) {}
};

#endif
