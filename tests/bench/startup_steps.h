// The installer's start-up steps as it records them when asked to
// (platform/startup_times.h), read back and summed up over several starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct StartupStepTime {
  std::string name;
  long number;        // tells steps of one name apart, or -1
  double startMs;     // since the process was created
  double endMs;
  double peakMib;     // the peak working set at the step's end
};

// The environment variable that asks the installer for its step times.
inline constexpr wchar_t kStartupTimesVariable[] = L"VANTREL_STARTUP_TIMES";

// The steps in the installer's order; nothing until the file is complete.
std::optional<std::vector<StartupStepTime>> ReadStartupSteps(const std::wstring& file);

// One line a step: the median over the starts of its start, its length and
// the peak working set, steps matched by name, number and order.
void PrintStartupSteps(const std::vector<std::vector<StartupStepTime>>& starts);
