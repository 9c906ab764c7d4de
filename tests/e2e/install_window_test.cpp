// The main window while the install runs and after it: one install however
// often next is clicked, closing and minimising mid-way, the finish page.
#include <algorithm>

#include "expected_install.h"
#include "install_test.h"
#include "screen_input.h"
#include "texts.h"
#include "wait_for.h"

namespace {

using enum InstallerControl;

constexpr wchar_t kInstallStartLine[] = L" 开始安装...";

class InstallWindow : public InstallTest {
 protected:
  std::wstring Folder() const { return ScenarioFolder() + L"app\\"; }

  void StartOnFolderPage() {
    WriteIniRecord(L"[vntlqbraz]\r\nazml=" + Folder() + L"\r\n");
    StartInstaller();
    AgreeAndGoToFolderPage();
    SetTick(ShortcutsCheck, false);
  }

  // The worker has begun: its first line is in the log.
  void WaitForInstallRunning() {
    Require(WaitFor([&] { return Text(ProgressLogBox).find(kInstallStartLine) != std::wstring::npos; },
                    kInstallTimeout),
            "the install did not begin");
  }

  bool InstallEnded() const { return Shown(SecondNextButton); }
};

TEST_F(InstallWindow, ManyRapidClicksOnNextStartOneInstall) {
  StartOnFolderPage();
  ClickRapidly(CentreOf(Control(NextButton)), 12);
  WaitForInstallEnd();
  std::vector<std::wstring> log = LogMessages();
  EXPECT_EQ(std::count(log.begin(), log.end(), std::wstring(kInstallStartLine)), 1);
  ExpectLog(ExpectedInstallLog(Folder(), InstallRound::First, false));
}

TEST_F(InstallWindow, ClosingTheWindowMidInstallEndsWithExitCodeZero) {
  StartOnFolderPage();
  StartInstallFromFolderPage();
  WaitForInstallRunning();
  ASSERT_FALSE(InstallEnded()) << "the install ended before the window could be closed";
  ClickCaptionButton(MainWindow(), kMainCloseButton);
  EXPECT_EQ(WaitForExitCode(), 0u);
}

TEST_F(InstallWindow, AWindowMinimisedDuringTheInstallIsRestoredAtTheEnd) {
  StartOnFolderPage();
  StartInstallFromFolderPage();
  WaitForInstallRunning();
  ClickCaptionButton(MainWindow(), kMainMinimiseButton);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(MainWindow()); }, kScreenTimeout)) << "the window did not go down";
  ASSERT_FALSE(InstallEnded()) << "the install ended before the window went down: nothing to restore";
  Screenshot(L"minimised");
  WaitForInstallEnd();
  EXPECT_TRUE(WaitFor([&] { return !IsIconic(MainWindow()) && IsWindowVisible(MainWindow()); }, kScreenTimeout));
  Screenshot(L"restored");
}

struct ShownState {
  InstallerControl control;
  bool afterInstall;
  bool onFinishPage;
};

const ShownState kShownStates[] = {
    {LicencePage, false, false},      {FolderPage, false, false},   {ProgressLogBox, true, false},
    {BusyPicture, true, false},       {FinishPage, false, true},    {FinishLabel, false, true},
    {RunAfterFinishCheck, false, true}, {NextButton, false, false}, {ExitButton, false, false},
    {SecondNextButton, true, false},  {DoneButton, false, true},
};

TEST_F(InstallWindow, TheFinishPageShowsOnlyTheDoneButton) {
  StartOnFolderPage();
  StartInstallFromFolderPage();
  WaitForInstallEnd();
  Screenshot(L"installed");
  for (const ShownState& state : kShownStates) {
    SCOPED_TRACE("after the install, control id " + std::to_string(static_cast<int>(state.control) + 1));
    EXPECT_EQ(Shown(state.control), state.afterInstall);
  }
  GoToFinishPage();
  for (const ShownState& state : kShownStates) {
    SCOPED_TRACE("on the finish page, control id " + std::to_string(static_cast<int>(state.control) + 1));
    EXPECT_EQ(Shown(state.control), state.onFinishPage);
  }
  EXPECT_TRUE(Ticked(RunAfterFinishCheck));
}

}  // namespace
