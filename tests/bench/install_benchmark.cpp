// How an install feels and what it costs, measured on the real installer as a
// person runs it, a few rounds: the installer's start-up steps up to its
// first window; how promptly its window thread answers during the install;
// the install phase against the same work done bare (bare_install.cpp) in the
// same run; and how much private memory the install adds. It prints figures
// beside their goals and judges nothing.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bare_install_session.h"
#include "cannot_measure.h"
#include "disk.h"
#include "expected_install.h"
#include "installer_session.h"
#include "machine_state.h"
#include "plain_write.h"
#include "process_memory.h"
#include "round_trip_probe.h"
#include "sample_summary.h"
#include "startup_steps.h"
#include "stopwatch.h"
#include "wait_for.h"

namespace {

// The installer's current folder, and where the other writes go.
constexpr wchar_t kBenchFolder[] = L"C:\\bench\\";
constexpr int kRounds = 5;
constexpr int kPlainWriteRounds = 3;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

struct InstallFigures {
  std::vector<StartupStepTime> startup;
  std::vector<double> roundTrips;
  double phaseMs;
  double memoryGrowthMb;
  std::wstring log;
};

struct RoundFigures {
  std::vector<std::vector<StartupStepTime>> startups;
  std::vector<double> roundTrips;
  std::vector<double> installMs;
  std::vector<double> bareMs;
  std::vector<double> memoryGrowthMb;
};

std::wstring InFolder(const std::wstring& name, int round) {
  return kBenchFolder + name + L"-" + std::to_wstring(round);
}

ProcessMemory Checked(const std::optional<ProcessMemory>& memory) {
  Expect(memory.has_value(), "cannot read the installer's memory counters");
  return *memory;
}

// Figures of an install that left files out would not be an install's.
void ExpectPayloadInstalled() {
  for (const PayloadFile& file : kPayloadFiles) {
    std::optional<std::string> installed = ReadFileBytes(kDefaultInstallFolder + std::wstring(file.target));
    Expect(installed && installed->size() == file.length, "the install left a payload file out");
  }
}

// The installer writes its step times once its first window is drawn.
std::vector<StartupStepTime> WaitForStartupSteps(const std::wstring& file) {
  std::optional<std::vector<StartupStepTime>> steps;
  WaitFor([&] { return (steps = ReadStartupSteps(file)).has_value(); }, kFirstWindowTimeout);
  Expect(steps.has_value(), "the installer wrote no start-up times");
  return *steps;
}

// Into the default folder, which the clean-up before has removed. The phase
// runs from the first log text, which the worker writes right before its
// first step, to the second next button, which it shows after its last.
InstallFigures MeasureInstall(int round) {
  std::wstring timesFile = InFolder(L"startup", round) + L".txt";
  SetEnvironmentVariableW(kStartupTimesVariable, timesFile.c_str());
  InstallerSession installer(kBenchFolder);
  SetEnvironmentVariableW(kStartupTimesVariable, nullptr);
  InstallFigures figures{};
  figures.startup = WaitForStartupSteps(timesFile);
  installer.GoToFolderPage();
  ProcessMemory before = Checked(ReadSettledMemoryUse(installer.Process()));
  RoundTripProbe probe(installer.MainWindow());
  Expect(probe.Started(), "cannot start the probe thread");
  const Stopwatch clock;
  installer.ClickNext();
  double logShown = installer.WaitForLogText(clock);
  double ended = installer.WaitForSecondNext(clock);
  figures.roundTrips = probe.Stop();
  figures.phaseMs = ended - logShown;
  figures.memoryGrowthMb = Checked(ReadProcessMemoryUse(installer.Process())).privateMb - before.privateMb;
  figures.log = installer.LogText();
  return figures;
}

// The bare program replays the installer's own log lines.
double MeasureBareInstall(const std::wstring& log, int round) {
  std::wstring linesFile = InFolder(L"log", round) + L".txt";
  Expect(WriteFileBytes(linesFile, std::string(reinterpret_cast<const char*>(log.data()), log.size() * sizeof(wchar_t))),
         "cannot write the log lines for the bare install");
  return TimeBareInstall(InFolder(L"bare", round), linesFile);
}

// The median of a few rounds, each into a folder of its own: one round is at
// the mercy of whatever else the machine does.
double MeasurePlainWrites(const std::vector<LoadedFile>& payload) {
  std::vector<double> times;
  for (int round = 1; round <= kPlainWriteRounds; ++round) {
    std::wstring folder = InFolder(L"plain", round) + L"\\";
    std::optional<double> time = TimePlainWrite(payload, folder);
    RemoveTree(folder);
    Expect(time.has_value(), "cannot write the payload files");
    times.push_back(*time);
  }
  return SummariseSamples(times).median;
}

double PayloadMb(const std::vector<LoadedFile>& payload) {
  size_t bytes = 0;
  for (const LoadedFile& file : payload) bytes += file.bytes.size();
  return static_cast<double>(bytes) / kBytesPerMb;
}

void PrintFigures(const RoundFigures& rounds, double plainWriteMs, const std::vector<LoadedFile>& payload) {
  PrintStartupSteps(rounds.startups);
  SampleSummary probes = SummariseSamples(rounds.roundTrips);
  std::printf("window thread: %zu probes, median %.2f ms, p99 %.2f ms, max %.2f ms (goal: max < 50 ms)\n", probes.count,
              probes.median, probes.p99, probes.max);
  double install = SummariseSamples(rounds.installMs).median;
  double bare = SummariseSamples(rounds.bareMs).median;
  std::printf("install phase: %.0f ms, limit %.0f ms, ratio %.2f (goal: ratio <= 1.2)\n", install, bare,
              install / bare);
  std::printf("  medians of %d rounds, each the installer's then the bare install's; "
              "plain writes of the %zu files (%.1f MB) alone: %.0f ms\n",
              kRounds, payload.size(), PayloadMb(payload), plainWriteMs);
  std::printf("memory: the install adds %.2f MB of private memory (median of %d rounds; goal: < 2 MB)\n",
              SummariseSamples(rounds.memoryGrowthMb).median, kRounds);
}

void CleanUp() {
  RestoreMachine();
  RemoveTree(kBenchFolder);
}

// Each round leaves the machine as the next one needs it: no INI record, no
// links, no install folder, and a Quick Launch folder (Windows has one;
// without it the shortcut step fails as it would not there).
void PrepareRound() {
  RestoreMachine();
  Expect(MakeFolders(QuickLaunchFolder()), "cannot make the Quick Launch folder");
}

int RunBenchmark() {
  CleanUp();
  Expect(MakeFolders(kBenchFolder), "cannot make the benchmark folder");
  std::optional<std::vector<LoadedFile>> payload = LoadPayload();
  Expect(payload.has_value(), "the build's payload files are missing or of other lengths");
  RoundFigures rounds;
  for (int round = 1; round <= kRounds; ++round) {
    PrepareRound();
    InstallFigures install = MeasureInstall(round);
    ExpectPayloadInstalled();
    rounds.startups.push_back(install.startup);
    rounds.roundTrips.insert(rounds.roundTrips.end(), install.roundTrips.begin(), install.roundTrips.end());
    rounds.installMs.push_back(install.phaseMs);
    rounds.memoryGrowthMb.push_back(install.memoryGrowthMb);
    rounds.bareMs.push_back(MeasureBareInstall(install.log, round));
  }
  double plainWriteMs = MeasurePlainWrites(*payload);
  PrintFigures(rounds, plainWriteMs, *payload);
  CleanUp();
  return 0;
}

}  // namespace

int main() {
  try {
    return RunBenchmark();
  } catch (const CannotMeasure& failure) {
    std::printf("cannot measure: %s\n", failure.what());
    CleanUp();
    return 1;
  }
}
