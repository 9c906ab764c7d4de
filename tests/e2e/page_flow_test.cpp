// Page flow: from the licence through the folder page and the install to the
// finish page, and what the done button starts.
#include "build_paths.h"
#include "disk.h"
#include "installer_test.h"
#include "machine_state.h"
#include "marker_record.h"
#include "process_windows.h"
#include "screen_input.h"
#include "texts.h"
#include "wait_for.h"

namespace {

using enum InstallerControl;

constexpr wchar_t kMainProgramClass[] = L"VantrelPlaceholderWindow";
constexpr wchar_t kMainProgramTitle[] = L"Vantrelkit";

class PageFlow : public InstallerTest {
 protected:
  // An install into a folder of this scenario, recorded as the last one.
  std::wstring InstallIntoScenarioFolder() {
    const std::wstring folder = ScenarioFolder() + L"app\\";
    WriteIniRecord(L"[vntlqbraz]\r\nazml=" + folder + L"\r\n");
    StartInstaller();
    InstallWithShortcuts(false);
    return folder;
  }

  std::vector<HWND> MainProgramWindows() const {
    return VisibleTopLevelWindows(0, kMainProgramClass, std::wstring(kMainProgramTitle));
  }
};

TEST_F(PageFlow, TheAgreeBoxEnablesNextAsOftenAsItIsTicked) {
  StartInstaller();
  for (int round = 0; round < 3; ++round) {
    for (bool ticked : {true, false}) {
      SetTick(AgreeCheck, ticked);
      EXPECT_TRUE(WaitFor([&] { return Enabled(NextButton) == ticked; }, kScreenTimeout))
          << "round " << round << (ticked ? ": ticked" : ": unticked");
    }
  }
  SetTick(AgreeCheck, true);
  Screenshot(L"agreed");
  Click(NextButton);
  ASSERT_TRUE(WaitFor([&] { return Shown(FolderPage); }, kScreenTimeout));
  Screenshot(L"folder-page");
  EXPECT_FALSE(Shown(LicencePage));
  EXPECT_TRUE(Shown(NextButton));
  EXPECT_TRUE(Shown(ExitButton));
}

// Neither box takes typed text: letters, Backspace, Delete and Enter leave it as it was.
TEST_F(PageFlow, TypingIntoTheLicenceAndFolderBoxesChangesNothing) {
  const WORD kKeys[] = {'X', 'Y', VK_BACK, VK_BACK, VK_DELETE, VK_RETURN, 'Z'};
  StartInstaller();
  const std::wstring licence = Text(LicenceTextBox);
  Click(LicenceTextBox);
  for (WORD key : kKeys) PressKeyInInstaller(key);
  SetTick(AgreeCheck, true);  // handled after the keys
  EXPECT_TEXT_EQ(Text(LicenceTextBox), licence);
  EXPECT_TRUE(Shown(LicencePage));

  AgreeAndGoToFolderPage();
  const std::wstring folder = Text(InstallFolderBox);
  Click(InstallFolderBox);
  for (WORD key : kKeys) PressKeyInInstaller(key);
  SetTick(ShortcutsCheck, false);  // handled after the keys
  Screenshot(L"after-typing");
  EXPECT_TEXT_EQ(Text(InstallFolderBox), folder);
  EXPECT_TRUE(Shown(FolderPage));
  EXPECT_FALSE(Shown(ProgressLogBox)) << "a key started the install";
}

struct DoneCase {
  const char* name;
  bool runTicked;
  bool mainProgramThere;
  bool mainProgramStarts;
};

class PageFlowDone : public PageFlow, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(PageFlowDone, EndsTheInstallerAndStartsTheMainProgramWhenAsked) {
  const DoneCase& testCase = GetParam();
  const std::wstring mainProgram = InstallIntoScenarioFolder() + L"Vantrelkit.exe";
  // The marker stands in for the main program, so that a start leaves a record.
  if (testCase.mainProgramThere) {
    ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), mainProgram.c_str(), FALSE));
  } else {
    ASSERT_TRUE(DeleteFileW(mainProgram.c_str()));
  }
  GoToFinishPage();
  SetTick(RunAfterFinishCheck, testCase.runTicked);
  Click(InstallerControl::DoneButton);

  // A message box would hold the installer up: it ends promptly or fails here.
  EXPECT_EQ(WaitForExitCode(), 0u);
  Screenshot(L"after-done");
  EXPECT_EQ(MarkerRecord(mainProgram).has_value(), testCase.mainProgramStarts);
}

INSTANTIATE_TEST_SUITE_P(Cases, PageFlowDone,
                         ::testing::Values(DoneCase{"RunTicked", true, true, true},
                                           DoneCase{"RunUnticked", false, true, false},
                                           DoneCase{"MainProgramMissing", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// "C:\Program Files\Vantrelkit\Vantrelkit.exe" unquoted would start "C:\Program.exe".
TEST_F(PageFlow, DoneStartsTheMainProgramAndNotADecoyInFrontOfItsPath) {
  ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), kProgramDecoy, FALSE));
  StartInstaller();
  EXPECT_TEXT_EQ(Text(InstallFolderBox), kDefaultInstallFolder);
  InstallWithShortcuts(false);
  GoToFinishPage();
  SetTick(RunAfterFinishCheck, true);
  Click(InstallerControl::DoneButton);
  EXPECT_EQ(WaitForExitCode(), 0u);
  EXPECT_TRUE(WaitFor([&] { return !MainProgramWindows().empty(); }, kExitTimeout)) << "the main program did not start";
  Screenshot(L"main-program");
  EXPECT_FALSE(PathExists(std::wstring(kProgramDecoy) + L".ran")) << "C:\\Program.exe ran";
}

}  // namespace
