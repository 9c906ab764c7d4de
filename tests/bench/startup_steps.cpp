#include "startup_steps.h"

#include <cstdio>
#include <sstream>

#include "disk.h"
#include "sample_summary.h"

namespace {

// The installer writes this step last, once its first window is drawn.
constexpr char kLastStep[] = "first paint done";

// Over the starts whose step at that place is the first start's.
double Median(const std::vector<std::vector<StartupStepTime>>& starts, size_t step,
              double (*figure)(const StartupStepTime&)) {
  const StartupStepTime& model = starts.front()[step];
  std::vector<double> values;
  for (const std::vector<StartupStepTime>& steps : starts)
    if (step < steps.size() && steps[step].name == model.name && steps[step].number == model.number)
      values.push_back(figure(steps[step]));
  return SummariseSamples(values).median;
}

}  // namespace

std::optional<std::vector<StartupStepTime>> ReadStartupSteps(const std::wstring& file) {
  std::optional<std::string> bytes = ReadFileBytes(file);
  if (!bytes) return std::nullopt;
  std::vector<StartupStepTime> steps;
  std::istringstream lines(*bytes);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    StartupStepTime step{};
    long long startUs = 0, endUs = 0, peakKib = 0;
    if (!std::getline(fields, step.name, '\t') || !(fields >> step.number >> startUs >> endUs >> peakKib)) break;
    step.startMs = static_cast<double>(startUs) / 1000.0;
    step.endMs = static_cast<double>(endUs) / 1000.0;
    step.peakMib = static_cast<double>(peakKib) / 1024.0;
    steps.push_back(step);
  }
  if (steps.empty() || steps.back().name != kLastStep) return std::nullopt;
  return steps;
}

void PrintStartupSteps(const std::vector<std::vector<StartupStepTime>>& starts) {
  if (starts.empty()) return;
  std::printf("start-up steps, median of %zu starts (ms since the process was created; peak working set):\n",
              starts.size());
  const std::vector<StartupStepTime>& first = starts.front();
  for (size_t step = 0; step < first.size(); ++step) {
    std::string name = first[step].name;
    if (first[step].number >= 0) name.append(1, ' ').append(std::to_string(first[step].number));
    double start = Median(starts, step, [](const StartupStepTime& time) { return time.startMs; });
    double length = Median(starts, step, [](const StartupStepTime& time) { return time.endMs - time.startMs; });
    double peak = Median(starts, step, [](const StartupStepTime& time) { return time.peakMib; });
    std::printf("  %-28s at %7.1f  takes %6.1f  peak %5.1f MiB\n", name.c_str(), start, length, peak);
  }
}
