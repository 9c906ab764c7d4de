// The main window while the install runs and after it: one install however
// often next is clicked, minimising mid-way, the finish page.
#include <algorithm>

#include "expected_install.h"
#include "held_target.h"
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

// The install is held inside its first write while the window goes down.
TEST_F(InstallWindow, AWindowMinimisedDuringTheInstallIsRestoredAtTheEnd) {
  const std::wstring folder = HeldTargetFolder(L"minimised");
  HeldTarget mainProgram(folder, L"Vantrelkit.exe");
  StartInstallInto(folder);
  ASSERT_TRUE(mainProgram.WaitUntilOpened(kInstallTimeout)) << "the install did not begin writing";
  ClickCaptionButton(MainWindow(), kMainMinimiseButton);
  ASSERT_TRUE(WaitFor([&] { return IsIconic(MainWindow()); }, kScreenTimeout)) << "the window did not go down";
  ASSERT_FALSE(InstallEnded());
  Screenshot(L"minimised");
  ASSERT_TRUE(mainProgram.ReadUntilClosed(kInstallTimeout).has_value()) << "the write did not end";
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
