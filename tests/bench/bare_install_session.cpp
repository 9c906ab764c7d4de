#include "bare_install_session.h"

#include "bare_install.h"
#include "build_paths.h"
#include "cannot_measure.h"
#include "installer_process.h"
#include "process_windows.h"
#include "time_when.h"
#include "wait_for.h"

double TimeBareInstall(const std::wstring& folder, const std::wstring& linesFile) {
  InstallerProcess bare(WindowsPath(L"" BARE_INSTALL_PROGRAM), folder.substr(0, 3),
                        L"\"" + folder + L"\" \"" + linesFile + L"\"");
  Expect(bare.Started(), "the bare install did not start");
  HWND window = nullptr;
  WaitFor(
      [&] {
        std::vector<HWND> windows = VisibleTopLevelWindows(bare.Id(), kBareInstallClass);
        window = windows.empty() ? nullptr : windows.front();
        return window != nullptr || bare.HasEnded();
      },
      kFirstWindowTimeout);
  if (!window && bare.HasEnded()) {
    // 2: its arguments were wrong; 3: the lines were not an install's.
    throw CannotMeasure("the bare install ended at once, with code " + std::to_string(*bare.WaitForExit(0)));
  }
  Expect(window != nullptr, "the bare install's window did not appear");
  HWND logBox = FindControl(window, kBareLogBoxId);
  HWND done = FindControl(window, kBareDoneButtonId);
  Expect(logBox && done, "the bare install's window lacks its controls");

  const Stopwatch clock;
  PostMessageW(window, kBareInstallStartMessage, 0, 0);
  double logShown = TimeWhen([&] { return !ReadWindowText(logBox).empty() || bare.HasEnded(); }, clock,
                             "the bare install's log stayed empty");
  double ended = TimeWhen([&] { return IsWindowVisible(done) || bare.HasEnded(); }, clock,
                          "the bare install did not end");
  Expect(!bare.HasEnded(), "the bare install ended early");
  PostMessageW(window, WM_CLOSE, 0, 0);
  bare.WaitForExit(kExitTimeout);
  return ended - logShown;
}
