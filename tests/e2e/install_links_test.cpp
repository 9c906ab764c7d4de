// The links an install makes when the shortcut box is ticked, and what it
// logs when a link cannot be saved.
#include "disk.h"
#include "expected_install.h"
#include "install_test.h"
#include "machine_state.h"
#include "shell_link_file.h"
#include "texts.h"

namespace {

class InstallLinks : public InstallTest {
 protected:
  std::wstring Folder() const { return ScenarioFolder() + L"app\\"; }
  std::vector<std::wstring> StepLogWithoutLinks() const {
    return ExpectedInstallLog(Folder(), InstallRound::First, false);
  }
};

TEST_F(InstallLinks, LinksOnTheDesktopStartMenuAndQuickLaunchPointAtTheProgram) {
  MakeQuickLaunchFolder();
  InstallInto(Folder(), true);
  ExpectLog(ExpectedInstallLog(Folder(), InstallRound::First, true));
  ExpectFinishLabel(true);

  struct ExpectedLink {
    std::wstring file;
    std::wstring target;
  };
  const ExpectedLink links[] = {
      {DesktopLink(), Folder() + L"Vantrelkit.exe"},
      {StartMenuLink(), Folder() + L"Vantrelkit.exe"},
      {QuickLaunchLink(L"Vantrelkit"), Folder() + L"Vantrelkit.exe"},
      {QuickLaunchLink(L"Uninstall"), Folder() + L"Uninstall.exe"},
  };
  for (const ExpectedLink& expected : links) {
    SCOPED_TRACE(Utf8(expected.file));
    std::optional<LinkFile> link = ParseLink(expected.file);
    ASSERT_TRUE(link.has_value()) << "no link";
    EXPECT_TRUE(link->hasShellLinkHeader);
    EXPECT_TEXT_EQ(link->target, expected.target);
  }
}

TEST_F(InstallLinks, AnUntickedShortcutBoxMakesNoLinks) {
  MakeQuickLaunchFolder();
  InstallInto(Folder(), false);
  ExpectLog(StepLogWithoutLinks());
  ASSERT_FALSE(LogMessages().empty());
  EXPECT_TEXT_EQ(LogMessages().back(), L" Mirelsong.exe写出完毕");
  for (const std::wstring& link : {DesktopLink(), StartMenuLink(), QuickLaunchLink(L"Vantrelkit"),
                                   QuickLaunchLink(L"Uninstall")})
    EXPECT_FALSE(PathExists(link)) << Utf8(link);
  ExpectFinishLabel(true);
}

// The Quick Launch folder is never made: its two links fail, the others stand.
TEST_F(InstallLinks, AMissingQuickLaunchFolderGivesTwoFailureLines) {
  InstallInto(Folder(), true);
  std::vector<std::wstring> expected = StepLogWithoutLinks();
  expected.push_back(L" 开始创建桌面快捷方式");
  expected.push_back(FailureLine(QuickLaunchLink(L"Vantrelkit"), ERROR_PATH_NOT_FOUND));
  expected.push_back(FailureLine(QuickLaunchLink(L"Uninstall"), ERROR_PATH_NOT_FOUND));
  expected.push_back(L" 桌面快捷方式创建完毕");
  ExpectLog(expected);
  ExpectFinishLabel(false);
  EXPECT_TRUE(PathExists(DesktopLink()));
  EXPECT_TRUE(PathExists(StartMenuLink()));
  EXPECT_FALSE(PathExists(QuickLaunchFolder()));
}

}  // namespace
