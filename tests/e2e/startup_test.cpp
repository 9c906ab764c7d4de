// Start-up: the window as it first shows, and the folder it works from.
#include <optional>

#include "build_paths.h"
#include "disk.h"
#include "installer_test.h"
#include "marker_record.h"
#include "process_windows.h"
#include "texts.h"

namespace {

using enum InstallerControl;

constexpr wchar_t kLicenceText[] =
    L"本软件完全免费，仅供学习交流\r\n"
    L"不可用于非法途径\r\n"
    L"杀毒软件提示风险属正常现象\r\n"
    L"请将软件添加信任\r\n"
    L"部分杀毒软件可能误报\r\n"
    L"======================\r\n"
    L"交流方式一：请见软件内的使用说明\r\n"
    L"交流方式二：请见安装目录中的说明文件\r\n"
    L"======================\r\n"
    L"当前版本号：V4.0\r\n"
    L"更新时间：2016-7-17\r\n"
    L"======================\r\n";

struct StartingControl {
  InstallerControl control;
  std::optional<std::wstring> text;
  bool shown;  // on screen, its page included
  bool enabled;
  std::optional<bool> ticked;
};

const StartingControl kStartingControls[] = {
    {TitleLabel, L"Vantrelkit安装", true, true, std::nullopt},
    {LicencePage, L"继续安装请仔细阅读以下协议条款", true, true, std::nullopt},
    {LicenceTextBox, kLicenceText, true, true, std::nullopt},
    {AgreeCheck, L"我同意此协议", true, true, false},
    {FolderPage, L"请选择安装目录", false, true, std::nullopt},
    {InstallFolderBox, L"C:\\Program Files\\Vantrelkit\\", false, true, std::nullopt},
    {BrowseButton, L"更改安装目录", false, true, std::nullopt},
    {ShortcutsCheck, L"创建快捷方式", false, true, true},
    {ProgressLogBox, L"", false, true, std::nullopt},
    {BusyPicture, std::nullopt, false, true, std::nullopt},
    {FinishPage, L"", false, true, std::nullopt},
    {FinishLabel, L"恭喜您，已完成Vantrelkit的安装", false, true, std::nullopt},
    {RunAfterFinishCheck, L"运行Vantrelkit", false, true, true},
    {NextButton, L"下一步", true, false, std::nullopt},
    {ExitButton, L"退出安装", true, true, std::nullopt},
    {SecondNextButton, L"下一步", false, true, std::nullopt},
    {DoneButton, L"完成安装", false, true, std::nullopt},
};

class Startup : public InstallerTest {};

TEST_F(Startup, ShowsTheLicencePageCentredWithEveryControlAsDefined) {
  StartInstaller();
  Screenshot(L"licence-page");

  RECT bounds{};
  GetWindowRect(MainWindow(), &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 570);
  EXPECT_EQ(bounds.bottom - bounds.top, 380);
  EXPECT_EQ(bounds.left, (GetSystemMetrics(SM_CXSCREEN) - 570) / 2);
  EXPECT_EQ(bounds.top, (GetSystemMetrics(SM_CYSCREEN) - 380) / 2);
  EXPECT_TRUE(GetWindowLongW(MainWindow(), GWL_EXSTYLE) & WS_EX_APPWINDOW) << "no taskbar button";

  for (const StartingControl& expected : kStartingControls) {
    SCOPED_TRACE("control id " + std::to_string(static_cast<int>(expected.control) + 1));
    if (expected.text) {
      EXPECT_TEXT_EQ(Text(expected.control), *expected.text);
    }
    EXPECT_EQ(Shown(expected.control), expected.shown);
    EXPECT_EQ(Enabled(expected.control), expected.enabled);
    if (expected.ticked) {
      EXPECT_EQ(Ticked(expected.control), *expected.ticked);
    }
  }
}

// The system's shutdown screen names a program after the window that gives
// its reason to wait: the hidden owner window, which carries the title.
TEST_F(Startup, TheHiddenOwnerWindowCarriesTheInstallersTitle) {
  StartInstaller();
  std::vector<HWND> owners;
  for (HWND window : TopLevelWindows(Installer().Id()))
    if (ClassNameOf(window) == L"VantrelkitOwner") owners.push_back(window);
  ASSERT_EQ(owners.size(), 1u);
  EXPECT_FALSE(IsWindowVisible(owners[0]));
  EXPECT_TEXT_EQ(ReadWindowText(owners[0]), L"Vantrelkit安装");
}

TEST_F(Startup, AClickOnTheDisabledNextButtonDoesNothing) {
  StartInstaller();
  Click(NextButton);
  // The tick that follows is handled after the click, so the click is done with.
  SetTick(AgreeCheck, true);
  Screenshot(L"after-disabled-next");
  EXPECT_TRUE(Shown(LicencePage));
  EXPECT_FALSE(Shown(FolderPage));
}

// A relative folder text resolves against the installer's own folder, and the
// program started at the end works there too, whatever folder the installer
// was started from.
TEST_F(Startup, WorksFromItsOwnFolderWhereverItWasStartedFrom) {
  const std::wstring elsewhere = ScenarioFolder() + L"elsewhere\\";
  ASSERT_TRUE(MakeFolders(elsewhere));
  WriteIniRecord(L"[vntlqbraz]\r\nazml=rel\\\r\n");
  StartInstaller(elsewhere);
  EXPECT_TEXT_EQ(Text(InstallFolderBox), L"rel\\");

  InstallWithShortcuts(false);
  const std::wstring installed = ScenarioFolder() + L"rel\\";
  EXPECT_TRUE(PathExists(installed + L"Vantrelkit.exe"));
  EXPECT_TRUE(PathExists(installed + L"Mirelsong\\Mirelsong.exe"));
  EXPECT_FALSE(PathExists(elsewhere + L"rel"));

  // The main program, swapped for the marker, tells its current folder.
  ASSERT_TRUE(CopyFileW(MarkerProgram().c_str(), (installed + L"Vantrelkit.exe").c_str(), FALSE));
  GoToFinishPage();
  SetTick(RunAfterFinishCheck, true);
  Click(DoneButton);
  EXPECT_EQ(WaitForExitCode(), 0u);
  std::optional<std::wstring> currentFolder = MarkerRecord(installed + L"Vantrelkit.exe");
  ASSERT_TRUE(currentFolder.has_value()) << "the main program did not run";
  EXPECT_TEXT_EQ(*currentFolder, ScenarioFolder().substr(0, ScenarioFolder().size() - 1));
}

}  // namespace
