// The run time driving real windows: loading, properties, the hand-over
// from a worker thread, dialogs and waiting while handling events.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>

#include "runtime.h"
#include "threads.h"
#include "unit_property.h"
#include "window_handover.h"
#include "window_loader.h"

namespace {

using enum ControlKind;

constexpr FrameLook kPlainFrame{nullptr, 100, {}, true, false};

enum Row { kFrame, kPage, kCheck, kLog, kButton };
constexpr ControlRow kRows[] = {
    {"frame", WindowFrame, kOnWindow, 0, 0, 48, 48, nullptr, {}, {}, nullptr, &kPlainFrame},
    {"page", GroupBox, kOnWindow, 10, 10, 200, 100, "页", {}, {}, nullptr},
    {"check", CheckBox, kPage, 5, 20, 100, 24, "勾选", {}, {.ticked = true}, nullptr},
    {"log", EditBox, kOnWindow, 10, 120, 200, 60, "", {}, {}, nullptr},
    {"button", Button, kOnWindow, 220, 10, 80, 30, "按钮", {}, {.enabled = false}, nullptr},
};

bool gMayClose = true;
bool AnswerMayClose() { return gMayClose; }

const WindowDefinition kTestWindow{
    {.title = "测试", .width = 320, .height = 200, .storedLeft = 5, .storedTop = 5,
     .showState = ShowState::Centred, .minimiseBox = true, .maximiseBox = false, .escCloses = true,
     .showInTaskbar = true, .created = nullptr, .canClose = AnswerMayClose},
    kRows,
};

Unit Of(Row row) { return {&kTestWindow, row}; }

// Handles the window thread's events until the condition holds.
template <typename Condition>
bool PumpUntil(Condition condition, int timeoutMs = 20000) {
  for (ULONGLONG start = GetTickCount64(); !condition();) {
    if (GetTickCount64() - start > static_cast<ULONGLONG>(timeoutMs)) return false;
    DelayProcessingEvents(5);
  }
  return true;
}

class RuntimeTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { InitRuntime(); }
  void SetUp() override {
    gMayClose = true;
    ASSERT_TRUE(LoadWindow(kTestWindow, false));
  }
  void TearDown() override {
    if (HWND window = WindowHandle(kTestWindow)) DestroyWindow(window);
  }
};

TEST_F(RuntimeTest, LoadsCentredWithControlsInTheirStartingState) {
  RECT bounds;
  GetWindowRect(WindowHandle(kTestWindow), &bounds);
  EXPECT_EQ(bounds.left, (GetSystemMetrics(SM_CXSCREEN) - 320) / 2);
  EXPECT_EQ(bounds.top, (GetSystemMetrics(SM_CYSCREEN) - 200) / 2);
  EXPECT_EQ(bounds.right - bounds.left, 320);
  EXPECT_EQ(ReadUnitProperty(Of(kCheck), NumberProperty::Ticked), 1);
  EXPECT_EQ(ReadUnitProperty(Of(kButton), NumberProperty::Disabled), 1);
  EXPECT_EQ(ReadUnitProperty(Of(kPage), TextProperty::Content), "页");
  EXPECT_EQ(GetParent(ControlHandle(kTestWindow, kCheck)), ControlHandle(kTestWindow, kPage));
}

TEST_F(RuntimeTest, AHiddenPageHidesItsControlsWhichKeepTheirOwnVisibleProperty) {
  WriteUnitProperty(Of(kPage), NumberProperty::Visible, 0);
  EXPECT_FALSE(IsWindowVisible(ControlHandle(kTestWindow, kCheck)));
  EXPECT_EQ(ReadUnitProperty(Of(kCheck), NumberProperty::Visible), 1);
  WriteUnitProperty(Of(kPage), NumberProperty::Visible, 1);
  EXPECT_TRUE(IsWindowVisible(ControlHandle(kTestWindow, kCheck)));
}

TEST_F(RuntimeTest, ShowStateActsOnAShownWindow) {
  WriteUnitProperty({&kTestWindow, kWindowItself}, NumberProperty::ShowState, static_cast<int>(ShowState::Minimised));
  EXPECT_TRUE(IsIconic(WindowHandle(kTestWindow)));
  WriteUnitProperty({&kTestWindow, kWindowItself}, NumberProperty::ShowState, static_cast<int>(ShowState::Normal));
  EXPECT_FALSE(IsIconic(WindowHandle(kTestWindow)));
  EXPECT_EQ(ReadUnitProperty({&kTestWindow, kWindowItself}, NumberProperty::ShowState), 0);
}

// The worker's lines arrive whole and in order, on the window thread.
std::atomic<bool> gWorkerDone{false};
DWORD gWindowThreadId = 0;
std::atomic<bool> gRanOnWindowThread{true};

void AppendNumberedLines() {
  for (int line = 0; line < 50; ++line) {
    EditboxInsertText(Of(kLog), -1, "第" + std::to_string(line) + "行\r\n");
  }
  RunOnWindowThread(kTestWindow, [] { gRanOnWindowThread = GetCurrentThreadId() == gWindowThreadId; });
  gWorkerDone = true;
}

TEST_F(RuntimeTest, AWorkerHandsItsOperationsOverInOrder) {
  gWorkerDone = false;
  gWindowThreadId = GetCurrentThreadId();
  ASSERT_TRUE(StartThread(AppendNumberedLines));
  ASSERT_TRUE(PumpUntil([] { return gWorkerDone.load(); }));
  Text expected;
  for (int line = 0; line < 50; ++line) expected += "第" + std::to_string(line) + "行\r\n";
  EXPECT_EQ(ReadUnitProperty(Of(kLog), TextProperty::Content), expected);
  EXPECT_TRUE(gRanOnWindowThread);
}

// Once the window is gone the worker touches nothing and ends quietly.
std::atomic<bool> gWorkerEnded{false};
std::atomic<bool> gWorkerWentOn{false};

void WriteAfterTheWindowIsGone() {
  struct MarkEnd {
    ~MarkEnd() { gWorkerEnded = true; }
  } markEnd;
  WriteUnitProperty(Of(kLog), TextProperty::Content, "不应写入");
  gWorkerWentOn = true;
}

TEST_F(RuntimeTest, AWorkerStopsOnceTheWindowIsGone) {
  DestroyWindow(WindowHandle(kTestWindow));
  gWorkerEnded = gWorkerWentOn = false;
  ASSERT_TRUE(StartThread(WriteAfterTheWindowIsGone));
  ASSERT_TRUE(PumpUntil([] { return gWorkerEnded.load(); }));
  EXPECT_FALSE(gWorkerWentOn);
  EXPECT_FALSE(IsWindowLoaded(kTestWindow));
}

TEST_F(RuntimeTest, CloseRequestsAskTheWindowAndEscIsOne) {
  gMayClose = false;
  PostMessageW(ControlHandle(kTestWindow, kLog), WM_KEYDOWN, VK_ESCAPE, 0);
  DelayProcessingEvents(50);
  EXPECT_TRUE(IsWindowLoaded(kTestWindow));
  gMayClose = true;
  PostMessageW(ControlHandle(kTestWindow, kLog), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_TRUE(PumpUntil([] { return !IsWindowLoaded(kTestWindow); }));
}

// A dialog disables the other windows while it is up and gives them back.
constexpr ControlRow kDialogRows[] = {
    {"frame", WindowFrame, kOnWindow, 0, 0, 48, 48, nullptr, {}, {}, nullptr, &kPlainFrame},
};
bool gMainEnabledWhileDialogUp = true;
bool gDialogOwned = false;
void CloseDialogOnceUp();
const WindowDefinition kTestDialog{
    {.title = "", .width = 200, .height = 100, .storedLeft = 0, .storedTop = 0, .showState = ShowState::Centred,
     .minimiseBox = true, .maximiseBox = false, .escCloses = true, .showInTaskbar = true,
     .created = CloseDialogOnceUp, .canClose = nullptr},
    kDialogRows,
};
void CloseDialogOnceUp() {
  gMainEnabledWhileDialogUp = IsWindowEnabled(WindowHandle(kTestWindow));
  gDialogOwned = GetWindow(WindowHandle(kTestDialog), GW_OWNER) != nullptr;
  DestroyWindowUnit(kTestDialog);
}

TEST_F(RuntimeTest, ADialogDisablesTheOtherWindowsUntilItIsGone) {
  EXPECT_TRUE(LoadWindow(kTestDialog, true));
  EXPECT_FALSE(IsWindowLoaded(kTestDialog));
  EXPECT_FALSE(gMainEnabledWhileDialogUp);
  EXPECT_TRUE(gDialogOwned);
  EXPECT_TRUE(IsWindowEnabled(WindowHandle(kTestWindow)));
}

bool gTimerHandled = false;
void CALLBACK NoteTimer(HWND, UINT, UINT_PTR, DWORD) { gTimerHandled = true; }

TEST(DelayProcessingEvents, HandlesEventsForTheWholeTimeAndKeepsAQuit) {
  DelayProcessingEvents(0);
  UINT_PTR timer = SetTimer(nullptr, 0, 10, NoteTimer);
  ULONGLONG start = GetTickCount64();
  DelayProcessingEvents(300);
  KillTimer(nullptr, timer);
  EXPECT_GE(GetTickCount64() - start, 300u);
  EXPECT_TRUE(gTimerHandled);

  PostQuitMessage(3);
  DelayProcessingEvents(100);
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 3u);
}

}  // namespace
