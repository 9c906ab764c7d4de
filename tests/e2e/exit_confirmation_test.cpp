// Leaving before the install: every way of asking opens the confirmation,
// "取消" returns to the installer as it was, "退出" ends it having written nothing.
#include "disk.h"
#include "installer_test.h"
#include "machine_state.h"
#include "process_windows.h"
#include "texts.h"
#include "wait_for.h"

namespace {

using enum InstallerControl;

enum class LeaveRequest { ExitButton, EscKey, CloseImage };

struct RequestCase {
  const char* name;
  LeaveRequest request;
};

const RequestCase kRequests[] = {
    {"ExitButton", LeaveRequest::ExitButton},
    {"EscKey", LeaveRequest::EscKey},
    {"CloseImage", LeaveRequest::CloseImage},
};

class ExitConfirmation : public InstallerTest {
 protected:
  HWND AskToLeave(LeaveRequest request) {
    switch (request) {
      case LeaveRequest::ExitButton:
        Click(ExitButton);
        break;
      case LeaveRequest::EscKey:
        PressKeyInInstaller(VK_ESCAPE);
        break;
      case LeaveRequest::CloseImage:
        ClickCaptionButton(MainWindow(), kMainCloseButton);
        break;
    }
    HWND confirmation = WaitForConfirmation();
    Require(confirmation != nullptr, "the confirmation did not open");
    Screenshot(L"confirmation");
    return confirmation;
  }

  void WaitUntilConfirmationGone() {
    Require(WaitFor([&] { return !ConfirmationIsUp() && IsWindowEnabled(MainWindow()); }, kScreenTimeout),
            "the confirmation did not close");
  }
};

class ExitConfirmationCancel : public ExitConfirmation, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ExitConfirmationCancel, ShowsTheOwnedDialogAndReturnsToThePageAsItWas) {
  StartInstaller();
  AgreeAndGoToFolderPage();
  SetTick(ShortcutsCheck, false);
  const std::wstring folder = Text(InstallFolderBox);

  HWND confirmation = AskToLeave(GetParam().request);
  RECT bounds{};
  GetWindowRect(confirmation, &bounds);
  EXPECT_EQ(bounds.right - bounds.left, 338);
  EXPECT_EQ(bounds.bottom - bounds.top, 144);
  EXPECT_EQ(bounds.left, (GetSystemMetrics(SM_CXSCREEN) - 338) / 2);
  EXPECT_EQ(bounds.top, (GetSystemMetrics(SM_CYSCREEN) - 144) / 2);
  // Owned and without WS_EX_APPWINDOW: no taskbar button of its own.
  EXPECT_NE(GetWindow(confirmation, GW_OWNER), nullptr);
  EXPECT_FALSE(GetWindowLongW(confirmation, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_FALSE(IsWindowEnabled(MainWindow())) << "the main window takes clicks under the dialog";
  EXPECT_TEXT_EQ(ReadWindowText(ConfirmControl(ExitConfirmControl::ConfirmQuestionLabel)), L"是否确定退出安装？");
  EXPECT_TEXT_EQ(ReadWindowText(ConfirmControl(ExitConfirmControl::ConfirmHintLabel)), L"点击退出您将结束Vantrelkit的安装");
  EXPECT_TEXT_EQ(ReadWindowText(ConfirmControl(ExitConfirmControl::ConfirmExitButton)), L"退出");
  EXPECT_TEXT_EQ(ReadWindowText(ConfirmControl(ExitConfirmControl::ConfirmCancelButton)), L"取消");

  Click(ExitConfirmControl::ConfirmCancelButton);
  WaitUntilConfirmationGone();
  Screenshot(L"cancelled");
  EXPECT_TRUE(Shown(FolderPage));
  EXPECT_FALSE(Shown(LicencePage));
  EXPECT_FALSE(Ticked(ShortcutsCheck));
  EXPECT_TEXT_EQ(Text(InstallFolderBox), folder);
  EXPECT_TRUE(Enabled(NextButton));
  EXPECT_FALSE(Installer().HasEnded());
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitConfirmationCancel, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

class ExitConfirmationExit : public ExitConfirmation, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(ExitConfirmationExit, EndsWithExitCodeZeroHavingWrittenNothing) {
  StartInstaller();
  AskToLeave(GetParam().request);
  Click(ExitConfirmControl::ConfirmExitButton);
  EXPECT_EQ(WaitForExitCode(), 0u);
  EXPECT_FALSE(PathExists(kIniFile));
  EXPECT_FALSE(PathExists(kDefaultInstallFolder));
  EXPECT_FALSE(PathExists(DesktopLink()));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitConfirmationExit, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

struct DismissCase {
  const char* name;
  bool byEscKey;  // else by its close image
};

class ExitConfirmationDismiss : public ExitConfirmation, public ::testing::WithParamInterface<DismissCase> {};

TEST_P(ExitConfirmationDismiss, ClosesOnlyTheConfirmation) {
  StartInstaller();
  HWND confirmation = AskToLeave(LeaveRequest::ExitButton);
  if (GetParam().byEscKey)
    PressKeyInInstaller(VK_ESCAPE);
  else
    ClickCaptionButton(confirmation, kConfirmCloseButton);
  WaitUntilConfirmationGone();
  Screenshot(L"dismissed");
  EXPECT_FALSE(Installer().HasEnded());
  EXPECT_TRUE(Shown(LicencePage));
  EXPECT_FALSE(Ticked(AgreeCheck));
  EXPECT_FALSE(Enabled(NextButton));
  // Asked again, it opens again.
  AskToLeave(LeaveRequest::EscKey);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitConfirmationDismiss,
                         ::testing::Values(DismissCase{"EscKey", true}, DismissCase{"CloseImage", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
