// The program ends during the install: the file step under way finishes its
// write, no later step starts, and the process ends with exit code 0.
#include "disk.h"
#include "held_target.h"
#include "install_test.h"
#include "process_windows.h"
#include "texts.h"
#include "wait_for.h"

namespace {

using enum InstallerControl;

const PayloadFile& kMainProgram = kPayloadFiles[0];
const PayloadFile& kUsageNotes = kPayloadFiles[1];
// Long enough that a process that does not wait for the write has ended.
constexpr int kProcessEndTime = 1500;

// As the system ends a session: it asks every top-level window, then tells
// each that the session ends. Sent from a thread of its own, since the
// answers may wait for the installer.
DWORD WINAPI EndSession(void* parameter) {
  const auto& windows = *static_cast<const std::vector<HWND>*>(parameter);
  DWORD_PTR answer = 0;
  for (HWND window : windows) SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, kExitTimeout, &answer);
  for (HWND window : windows) SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, 0, SMTO_BLOCK, kExitTimeout, &answer);
  return 0;
}

class InstallEnd : public InstallTest {
 protected:
  // An install whose first file step is held inside its write.
  void StartHeldInstall(const std::wstring& name) {
    folder_ = HeldTargetFolder(name);
    mainProgram_ = std::make_unique<HeldTarget>(folder_, kMainProgram.target);
    usageNotes_ = std::make_unique<HeldTarget>(folder_, kUsageNotes.target);
    StartInstallInto(folder_);
    Require(mainProgram_->WaitUntilOpened(kInstallTimeout), "the install did not begin writing the main program");
  }

  // Lets the held write go: it must go on to the end of the byte set, and
  // the step after it must not begin.
  void ExpectTheHeldWriteFinishedAlone() {
    std::optional<std::string> written = mainProgram_->ReadUntilClosed(kExitTimeout);
    ASSERT_TRUE(written.has_value()) << "the write did not end";
    EXPECT_EQ(written->size(), kMainProgram.length) << "the write was cut short";
    EXPECT_TRUE(*written == BuiltPayload(kMainProgram)) << "other bytes than the payload's";
    Installer().WaitForExit(kExitTimeout);
    EXPECT_FALSE(usageNotes_->WasOpened()) << "a later step ran";
  }

  std::wstring folder_;
  std::unique_ptr<HeldTarget> mainProgram_;
  std::unique_ptr<HeldTarget> usageNotes_;
};

TEST_F(InstallEnd, ClosingTheWindowLetsTheWriteUnderWayFinish) {
  StartHeldInstall(L"close");
  ClickCaptionButton(MainWindow(), kMainCloseButton);
  ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(MainWindow()); }, kScreenTimeout)) << "the window stayed";
  EXPECT_FALSE(Installer().WaitForExit(kProcessEndTime).has_value()) << "the process ended inside the write";
  ExpectTheHeldWriteFinishedAlone();
  EXPECT_EQ(WaitForExitCode(), 0u);
}

// The system ends the process once every window has answered.
TEST_F(InstallEnd, AnEndingSessionLetsTheWriteUnderWayFinish) {
  StartHeldInstall(L"session");
  std::vector<HWND> windows = TopLevelWindows(Installer().Id());
  HANDLE sessionEnd = CreateThread(nullptr, 0, EndSession, &windows, 0, nullptr);
  ASSERT_NE(sessionEnd, nullptr);
  EXPECT_EQ(WaitForSingleObject(sessionEnd, kProcessEndTime), static_cast<DWORD>(WAIT_TIMEOUT))
      << "the session's end was answered inside the write";
  ExpectTheHeldWriteFinishedAlone();
  WaitForSingleObject(sessionEnd, INFINITE);
  CloseHandle(sessionEnd);
  TerminateProcess(Installer().Handle(), 0);
}

// Closed after its n-th log line, a real install leaves each payload file
// whole or not there at all, and only files of the steps before the close.
TEST_F(InstallEnd, ClosingAtAnyMomentLeavesNoCutShortFile) {
  for (size_t lines : {1, 2, 3, 4, 6, 8, 12, 16, 17, 18, 20, 24, 28, 32, 34}) {
    SCOPED_TRACE("closed after log line " + std::to_string(lines));
    const std::wstring folder = ScenarioFolder() + L"after" + std::to_wstring(lines) + L"\\";
    StartInstallInto(folder);
    WaitFor([&] { return Shown(SecondNextButton) || LogMessages().size() >= lines; }, kInstallTimeout);
    ClickCaptionButton(MainWindow(), kMainCloseButton);
    EXPECT_EQ(WaitForExitCode(), 0u);
    bool laterStepRan = false;
    for (auto file = kPayloadFiles.rbegin(); file != kPayloadFiles.rend(); ++file) {
      std::optional<std::string> installed = ReadFileBytes(folder + file->target);
      if (!installed) {
        EXPECT_FALSE(laterStepRan) << "missing before a later file: " << Utf8(file->target);
        continue;
      }
      laterStepRan = true;
      EXPECT_TRUE(*installed == BuiltPayload(*file)) << "cut short: " << Utf8(file->target);
    }
  }
}

}  // namespace
