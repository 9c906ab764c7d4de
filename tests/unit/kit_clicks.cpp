// Click and change events of buttons, labels and check boxes.
#include "kit_test_window.h"

namespace {

int gClicks = 0;
HWND gCheckBox = nullptr;
// What the check box's handler saw when it ran.
LRESULT gTickSeen = -1;
bool gRedrawnBeforeHandler = false;

void CountClick() { ++gClicks; }

void NoteTick() {
  ++gClicks;
  gTickSeen = SendMessageW(gCheckBox, BM_GETCHECK, 0, 0);
  gRedrawnBeforeHandler = !GetUpdateRect(gCheckBox, nullptr, FALSE);
}

class KitClickTest : public KitWindowTest {
 protected:
  void SetUp() override {
    KitWindowTest::SetUp();
    gClicks = 0;
    gTickSeen = -1;
    gRedrawnBeforeHandler = false;
  }
};

constexpr ControlRow kButton{"btnTest", ControlKind::Button, kOnWindow, 10, 10, 100, 30, "下一步", {}, {}, CountClick};
constexpr ControlRow kLabel{"lblTest", ControlKind::Label, kOnWindow, 10, 50, 100, 20, "标签", {}, {}, CountClick};
constexpr ControlRow kCheckBox{"chkTest", ControlKind::CheckBox, kOnWindow, 10, 80, 150, 30, "我同意此协议",
                               {}, {}, NoteTick};

struct PressCase {
  const char* name;
  POINT down, up;  // in the control's client area; (-50, -50) lies outside
  int clicks;
};

TEST_F(KitClickTest, ClickNeedsPressAndReleaseOverTheControl) {
  const PressCase cases[] = {
      {"inside", {5, 5}, {50, 15}, 1},
      {"released outside", {5, 5}, {-50, -50}, 0},
      {"released beyond the right edge", {5, 5}, {100, 10}, 0},
  };
  for (const ControlRow& row : {kButton, kLabel}) {
    HWND control = Create(row);
    for (const PressCase& press : cases) {
      gClicks = 0;
      PressAndRelease(control, press.down, press.up);
      EXPECT_EQ(gClicks, press.clicks) << row.formName << ": " << press.name;
      EXPECT_NE(GetCapture(), control) << row.formName << ": " << press.name;
    }
  }
}

TEST_F(KitClickTest, ReleaseWithoutPressIsNoClick) {
  HWND button = Create(kButton);
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(gClicks, 0);
}

TEST_F(KitClickTest, PressCapturesTheMouse) {
  HWND button = Create(kButton);
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), button);
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(KitClickTest, CaptureTakenAwayAbandonsThePress) {
  HWND button = Create(kButton);
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SetCapture(window_);
  ReleaseCapture();
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(gClicks, 0);
}

TEST_F(KitClickTest, DisabledControlsFireNothing) {
  for (const ControlRow& row : {kButton, kLabel, kCheckBox}) {
    HWND control = Create(row);
    gCheckBox = control;
    EnableWindow(control, FALSE);
    Click(control);
    EXPECT_EQ(gClicks, 0) << row.formName;
    EXPECT_NE(GetCapture(), control) << row.formName;
  }
}

TEST_F(KitClickTest, DisabledWhilePressedFiresNothing) {
  HWND button = Create(kButton);
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EnableWindow(button, FALSE);
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(gClicks, 0);
}

TEST_F(KitClickTest, StartsDisabledFromItsRow) {
  ControlRow row = kButton;
  row.state.enabled = false;
  HWND button = Create(row);
  EXPECT_FALSE(IsWindowEnabled(button));
  Click(button);
  EXPECT_EQ(gClicks, 0);
}

TEST_F(KitClickTest, CheckBoxFlipsAndShowsItBeforeTheHandlerRuns) {
  gCheckBox = Create(kCheckBox);
  ASSERT_EQ(SendMessageW(gCheckBox, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  Click(gCheckBox);
  EXPECT_EQ(gClicks, 1);
  EXPECT_EQ(gTickSeen, BST_CHECKED);
  EXPECT_TRUE(gRedrawnBeforeHandler);
  Click(gCheckBox);
  EXPECT_EQ(gClicks, 2);
  EXPECT_EQ(gTickSeen, BST_UNCHECKED);
}

TEST_F(KitClickTest, CheckBoxWithoutHandlerFlipsSilently) {
  ControlRow row = kCheckBox;
  row.handler = nullptr;
  HWND checkBox = Create(row);
  Click(checkBox);
  EXPECT_EQ(SendMessageW(checkBox, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(KitClickTest, CheckBoxSetByMessageFiresNoEvent) {
  ControlRow row = kCheckBox;
  row.state.ticked = true;
  gCheckBox = Create(row);
  EXPECT_EQ(SendMessageW(gCheckBox, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(gCheckBox, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(SendMessageW(gCheckBox, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendMessageW(gCheckBox, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageW(gCheckBox, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(gClicks, 0);
}

TEST_F(KitClickTest, TextIsTheWindowText) {
  HWND button = Create(kButton);
  wchar_t text[16] = {};
  GetWindowTextW(button, text, 16);
  EXPECT_STREQ(text, L"\u4E0B\u4E00\u6B65");  // 下一步, converted from GBK
  SetWindowTextW(button, L"\u9000\u51FA");
  GetWindowTextW(button, text, 16);
  EXPECT_STREQ(text, L"\u9000\u51FA");
}

}  // namespace
