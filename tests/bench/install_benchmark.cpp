// How an install feels and what it costs, measured on the real installer as a
// person runs it: how promptly its window thread answers during the install,
// how long the file work takes against plain writes of the same files, and
// how much private memory the install adds. It prints figures beside their
// goals and judges nothing.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cannot_measure.h"
#include "disk.h"
#include "expected_install.h"
#include "installer_session.h"
#include "machine_state.h"
#include "plain_write.h"
#include "process_memory.h"
#include "round_trip_probe.h"
#include "sample_summary.h"
#include "stopwatch.h"

namespace {

// The installer's current folder, and where the plain writes go.
constexpr wchar_t kBenchFolder[] = L"C:\\bench\\";
constexpr int kPlainWriteRounds = 3;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

struct InstallFigures {
  std::vector<double> roundTrips;
  double fileWorkMs;
  ProcessMemory before;
  ProcessMemory after;
};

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

// Into the default folder, which the clean-up before has removed. The file
// work runs from the first log text, which the worker writes right before
// its first step, to the second next button, which it shows after its last.
InstallFigures MeasureInstall() {
  InstallerSession installer(kBenchFolder);
  installer.GoToFolderPage();
  InstallFigures figures{};
  figures.before = Checked(ReadSettledMemoryUse(installer.Process()));
  RoundTripProbe probe(installer.MainWindow());
  Expect(probe.Started(), "cannot start the probe thread");
  const Stopwatch clock;
  installer.ClickNext();
  double logShown = installer.WaitForLogText(clock);
  double ended = installer.WaitForSecondNext(clock);
  figures.roundTrips = probe.Stop();
  figures.fileWorkMs = ended - logShown;
  figures.after = Checked(ReadProcessMemoryUse(installer.Process()));
  return figures;
}

// The median of a few rounds, each into a folder of its own: one round is at
// the mercy of whatever else the machine does.
double MeasurePlainWrites(const std::vector<LoadedFile>& payload) {
  std::vector<double> times;
  for (int round = 1; round <= kPlainWriteRounds; ++round) {
    std::wstring folder = kBenchFolder + std::wstring(L"plain-") + std::to_wstring(round) + L"\\";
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

void PrintFigures(const InstallFigures& install, double plainWriteMs, const std::vector<LoadedFile>& payload) {
  SampleSummary probes = SummariseSamples(install.roundTrips);
  std::printf("window thread: %zu probes, median %.2f ms, p99 %.2f ms, max %.2f ms (goal: max < 50 ms)\n", probes.count,
              probes.median, probes.p99, probes.max);
  std::printf(
      "file work: install %.0f ms, plain writes %.0f ms (%zu files, %.1f MB, median of %d), ratio %.2f "
      "(goal: ratio <= 1.2)\n",
      install.fileWorkMs, plainWriteMs, payload.size(), PayloadMb(payload), kPlainWriteRounds,
      install.fileWorkMs / plainWriteMs);
  std::printf(
      "memory: private bytes %.2f MB before next, %.2f MB after the install, growth %.2f MB; "
      "peak pagefile usage %.2f MB, then %.2f MB (goal: growth < 2 MB)\n",
      install.before.privateMb, install.after.privateMb, install.after.privateMb - install.before.privateMb,
      install.before.peakPagefileMb, install.after.peakPagefileMb);
}

void CleanUp() {
  RestoreMachine();
  RemoveTree(kBenchFolder);
}

int RunBenchmark() {
  CleanUp();
  Expect(MakeFolders(kBenchFolder), "cannot make the benchmark folder");
  // Windows has one; without it the shortcut step fails as it would not there.
  Expect(MakeFolders(QuickLaunchFolder()), "cannot make the Quick Launch folder");
  std::optional<std::vector<LoadedFile>> payload = LoadPayload();
  Expect(payload.has_value(), "the build's payload files are missing or of other lengths");
  InstallFigures install = MeasureInstall();
  ExpectPayloadInstalled();
  double plainWriteMs = MeasurePlainWrites(*payload);
  PrintFigures(install, plainWriteMs, *payload);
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
