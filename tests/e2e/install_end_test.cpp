// The program ends during the install: the file step under way finishes its
// write (or, one that never returns, is cancelled, and one that a cancel
// cannot end is waited for only so long), no later step starts, and the
// process ends with exit code 0.
#include "disk.h"
#include "held_target.h"
#include "install_test.h"
#include "process_windows.h"
#include "stuck_target.h"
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
DWORD WINAPI SendSessionEnd(void* parameter) {
  const auto& windows = *static_cast<const std::vector<HWND>*>(parameter);
  DWORD_PTR answer = 0;
  for (HWND window : windows) SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_BLOCK, kExitTimeout, &answer);
  for (HWND window : windows) SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, 0, SMTO_BLOCK, kExitTimeout, &answer);
  return 0;
}

// The session's end for one process's windows, under way while this lives.
class SessionEnd {
 public:
  explicit SessionEnd(DWORD processId)
      : windows_(TopLevelWindows(processId)),
        thread_(CreateThread(nullptr, 0, SendSessionEnd, &windows_, 0, nullptr)) {}
  ~SessionEnd() {
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
  }
  SessionEnd(const SessionEnd&) = delete;
  SessionEnd& operator=(const SessionEnd&) = delete;

  bool Started() const { return thread_ != nullptr; }
  // Whether every window has answered within the wait.
  bool Answered(int timeoutMilliseconds) const {
    return WaitForSingleObject(thread_, timeoutMilliseconds) == WAIT_OBJECT_0;
  }

 private:
  std::vector<HWND> windows_;
  HANDLE thread_;
};

// How the end comes while a write is under way, and the install folder's name.
enum class End { Close, Session };
struct EndCase {
  const char* name;
  End end;
  const wchar_t* folderName;
};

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

// As for a close, the process ends by itself once the write has finished.
TEST_F(InstallEnd, AnEndingSessionLetsTheWriteUnderWayFinish) {
  StartHeldInstall(L"session");
  SessionEnd sessionEnd(Installer().Id());
  ASSERT_TRUE(sessionEnd.Started());
  EXPECT_FALSE(sessionEnd.Answered(kProcessEndTime)) << "the session's end was answered inside the write";
  ExpectTheHeldWriteFinishedAlone();
  EXPECT_EQ(WaitForExitCode(), 0u);
}

// A write that never returns is cancelled once the wait for it has run its
// bound, and the process ends by itself, however the end came. The bound lets
// the largest payload reach a slow stick (about 11 MB at 1 MB/s) and is no
// longer than 30 s.
TEST_F(InstallEnd, AWriteThatNeverReturnsIsCancelledAndTheProcessEnds) {
  constexpr ULONGLONG kShortestBound = 11000;
  constexpr int kLongestBound = 30000;
  constexpr int kMargin = 5000;  // the cancel, the clean-up and a busy machine
  for (const EndCase& testCase : {EndCase{"closing the window", End::Close, L"never-close"},
                                  EndCase{"an ending session", End::Session, L"never-session"}}) {
    SCOPED_TRACE(testCase.name);
    StartHeldInstall(testCase.folderName);
    const ULONGLONG start = GetTickCount64();
    std::optional<SessionEnd> sessionEnd;
    if (testCase.end == End::Close)
      ClickCaptionButton(MainWindow(), kMainCloseButton);
    else
      ASSERT_TRUE(sessionEnd.emplace(Installer().Id()).Started());
    std::optional<DWORD> exitCode = Installer().WaitForExit(kLongestBound + kMargin);
    const ULONGLONG waited = GetTickCount64() - start;
    ASSERT_TRUE(exitCode.has_value()) << "the process outlived the bound";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_GE(waited, kShortestBound) << "the write was not given the time a slow stick needs";
    // The writer's end is closed: what reached the pipe is the payload's start.
    std::optional<std::string> written = mainProgram_->ReadUntilClosed(kExitTimeout);
    ASSERT_TRUE(written.has_value()) << "the writer's end of the pipe stayed open";
    EXPECT_LT(written->size(), kMainProgram.length);
    EXPECT_TRUE(BuiltPayload(kMainProgram).starts_with(*written)) << "other bytes than the payload's";
    EXPECT_FALSE(usageNotes_->WasOpened()) << "a later step ran";
  }
}

class StuckWriteEnd : public InstallTest {};

// A write that not even a cancel brings back: the end waits for it once, the
// bound and then the grace after the cancel, however the end came, and then
// ends the process without taking anything from under the write.
TEST_F(StuckWriteEnd, AWriteThatACancelCannotEndIsWaitedForOnce) {
  constexpr int kBound = 20000;
  constexpr int kGrace = 2000;
  constexpr int kMargin = 1000;  // the clean-up and a busy machine, well short of a second grace
  for (const EndCase& testCase :
       {EndCase{"closing the window", End::Close, L"close"}, EndCase{"an ending session", End::Session, L"session"}}) {
    SCOPED_TRACE(testCase.name);
    StuckTarget mainProgram(testCase.folderName, kMainProgram.target);
    ASSERT_TRUE(mainProgram.WaitUntilReady(kScreenTimeout)) << "no FIFO to write into";
    StartInstallInto(mainProgram.Folder());
    ASSERT_TRUE(mainProgram.WaitUntilWriting(kInstallTimeout)) << "the install did not begin writing the main program";
    std::optional<SessionEnd> sessionEnd;
    if (testCase.end == End::Close)
      ClickCaptionButton(MainWindow(), kMainCloseButton);
    else
      ASSERT_TRUE(sessionEnd.emplace(Installer().Id()).Started());
    // The wait begins as the window goes out of sight.
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(MainWindow()); }, kScreenTimeout)) << "the window stayed";
    const ULONGLONG hidden = GetTickCount64();
    std::optional<DWORD> exitCode = Installer().WaitForExit(kBound + kGrace + kExitTimeout);
    const ULONGLONG waited = GetTickCount64() - hidden;
    ASSERT_TRUE(exitCode.has_value()) << "the process outlived the bound and the grace";
    EXPECT_EQ(*exitCode, 0u);
    EXPECT_GE(waited, kBound) << "the write was not given its bound";
    EXPECT_LE(waited, kBound + kGrace + kMargin) << "the end waited again after the grace";
    EXPECT_FALSE(PathExists(mainProgram.Folder() + kUsageNotes.target)) << "a later step ran";
  }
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
