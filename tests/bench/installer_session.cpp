#include "installer_session.h"

#include "build_paths.h"
#include "cannot_measure.h"
#include "installer_window.h"
#include "process_windows.h"
#include "screen_input.h"
#include "time_when.h"
#include "wait_for.h"

using enum InstallerControl;

namespace {

constexpr wchar_t kWindowClass[] = L"VantrelkitWindow";
constexpr wchar_t kMainWindowTitle[] = L"Vantrelkit安装";

HWND ControlOf(HWND mainWindow, InstallerControl control) {
  HWND found = FindControl(mainWindow, static_cast<int>(control) + 1);
  if (!found) throw CannotMeasure("the main window has no control " + std::to_string(static_cast<int>(control) + 1));
  return found;
}

}  // namespace

InstallerSession::InstallerSession(const std::wstring& currentFolder) : process_(InstallerExecutable(), currentFolder) {
  Expect(process_.Started(), "the installer did not start");
  WaitFor(
      [&] {
        auto windows = VisibleTopLevelWindows(process_.Id(), kWindowClass, std::wstring(kMainWindowTitle));
        mainWindow_ = windows.empty() ? nullptr : windows.front();
        return mainWindow_ != nullptr || process_.HasEnded();
      },
      kFirstWindowTimeout);
  Expect(mainWindow_ != nullptr, "the main window did not appear");
}

void InstallerSession::GoToFolderPage() {
  HWND agree = ControlOf(mainWindow_, AgreeCheck);
  if (!IsTicked(agree)) ClickCentreOf(agree);
  Expect(WaitFor([&] { return IsTicked(agree); }, kScreenTimeout), "the licence box did not tick");
  HWND next = ControlOf(mainWindow_, NextButton);
  Expect(WaitFor([&] { return IsWindowEnabled(next); }, kScreenTimeout), "next stayed disabled");
  ClickCentreOf(next);
  HWND folderPage = ControlOf(mainWindow_, FolderPage);
  Expect(WaitFor([&] { return IsWindowVisible(folderPage); }, kScreenTimeout), "the folder page did not show");
}

std::wstring InstallerSession::LogText() const { return ReadWindowText(ControlOf(mainWindow_, ProgressLogBox)); }

void InstallerSession::ClickNext() { ClickCentreOf(ControlOf(mainWindow_, NextButton)); }

double InstallerSession::WaitForLogText(const Stopwatch& clock) const {
  HWND logBox = ControlOf(mainWindow_, ProgressLogBox);
  return TimeWhen([&] { return !ReadWindowText(logBox).empty() || process_.HasEnded(); }, clock,
                  "the log box stayed empty");
}

double InstallerSession::WaitForSecondNext(const Stopwatch& clock) const {
  HWND secondNext = ControlOf(mainWindow_, SecondNextButton);
  double shown =
      TimeWhen([&] { return IsWindowVisible(secondNext) || process_.HasEnded(); }, clock, "the install did not end");
  Expect(!process_.HasEnded(), "the installer ended during the install");
  return shown;
}
