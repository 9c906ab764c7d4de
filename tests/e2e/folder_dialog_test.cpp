// The browse button: the folder dialog composes the install folder, or
// leaves it alone when cancelled.
#include "disk.h"
#include "installer_test.h"
#include "texts.h"
#include "wait_for.h"

namespace {

using enum InstallerControl;

class FolderDialog : public InstallerTest {
 protected:
  void StartOnFolderPage() {
    StartInstaller();
    AgreeAndGoToFolderPage();
  }
};

struct ChoiceCase {
  const char* name;
  const wchar_t* folderInScenario;  // nullptr: the drive root C:\ itself
  const wchar_t* installFolderInScenario;
};

class FolderDialogChoice : public FolderDialog, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FolderDialogChoice, PutsTheProductFolderInsideTheChosenOne) {
  const ChoiceCase& testCase = GetParam();
  std::wstring chosen = L"C:\\";
  std::wstring expected = L"C:\\Vantrelkit\\";
  if (testCase.folderInScenario) {
    chosen = ScenarioFolder() + testCase.folderInScenario;
    expected = ScenarioFolder() + testCase.installFolderInScenario;
    ASSERT_TRUE(MakeFolders(chosen));
  }
  StartOnFolderPage();
  ChooseFolderInDialog(chosen);
  EXPECT_TRUE(WaitFor([&] { return Text(InstallFolderBox) == expected; }, kScreenTimeout));
  Screenshot(L"chosen");
  EXPECT_TEXT_EQ(Text(InstallFolderBox), expected);
  EXPECT_TRUE(Shown(FolderPage));
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderDialogChoice,
                         ::testing::Values(ChoiceCase{"DriveRoot", nullptr, nullptr},
                                           ChoiceCase{"OrdinaryFolder", L"软件", L"软件\\Vantrelkit\\"},
                                           ChoiceCase{"FolderNamedVantrelkit", L"Vantrelkit",
                                                      L"Vantrelkit\\Vantrelkit\\"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FolderDialog, CancelLeavesTheFolderBoxAsItWas) {
  StartOnFolderPage();
  const std::wstring offered = Text(InstallFolderBox);
  CancelFolderDialog();
  EXPECT_TEXT_EQ(Text(InstallFolderBox), offered);

  // A cancel right after a choice keeps the choice.
  ASSERT_TRUE(MakeFolders(ScenarioFolder() + L"tools"));
  ChooseFolderInDialog(ScenarioFolder() + L"tools");
  const std::wstring chosen = ScenarioFolder() + L"tools\\Vantrelkit\\";
  ASSERT_TRUE(WaitFor([&] { return Text(InstallFolderBox) == chosen; }, kScreenTimeout));
  CancelFolderDialog();
  Screenshot(L"cancelled");
  EXPECT_TEXT_EQ(Text(InstallFolderBox), chosen);
  EXPECT_TRUE(Shown(FolderPage));
}

}  // namespace
