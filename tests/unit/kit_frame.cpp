// The window frame: where the window drags and resizes, and its caption buttons.
#include "kit_test_window.h"

namespace {

class KitFrameTest : public KitWindowTest {
 protected:
  // Caption buttons 12 pixels wide and 10 high, minimise then close.
  KitFrameTest()
      : picture_(SolidBmp(12, 10, 0x808080)),
        buttons_{{CaptionButtonKind::Minimise, {picture_.Get(), picture_.Get(), picture_.Get()}},
                 {CaptionButtonKind::Close, {picture_.Get(), picture_.Get(), picture_.Get()}}} {}

  void OpenFrame(bool dragMoves, bool resizable) {
    look_ = {nullptr, 100, buttons_, dragMoves, resizable};
    OpenWindow(look_);
  }

  LRESULT HitTest(POINT client) const {
    ClientToScreen(window_, &client);
    return SendMessageW(window_, WM_NCHITTEST, 0, MAKELPARAM(client.x, client.y));
  }

  static constexpr POINT kCloseButton{kWidth - 6, 5};
  static constexpr POINT kMinimiseButton{kWidth - 18, 5};

  TestByteSet picture_;
  CaptionButton buttons_[2];
  FrameLook look_{};
};

struct HitCase {
  const char* name;
  bool dragMoves, resizable;
  POINT at;
  LRESULT expected;
};

TEST_F(KitFrameTest, DragsByTheBackgroundAndResizesByTheEdges) {
  constexpr int right = kWidth - 1, bottom = kHeight - 1;
  const HitCase cases[] = {
      {"background, dragging", true, false, {200, 150}, HTCAPTION},
      {"background, fixed", false, false, {200, 150}, HTCLIENT},
      {"close button", true, true, {right - 5, 2}, HTCLIENT},
      {"minimise button", true, false, {right - 17, 5}, HTCLIENT},
      {"edge of a window that does not resize", true, false, {1, 150}, HTCAPTION},
      {"left edge", true, true, {1, 150}, HTLEFT},
      {"right edge", true, true, {right - 1, 150}, HTRIGHT},
      {"top edge", true, true, {200, 1}, HTTOP},
      {"bottom edge", false, true, {200, bottom}, HTBOTTOM},
      {"top-left corner", true, true, {0, 0}, HTTOPLEFT},
      {"top-left corner, along the top", true, true, {8, 2}, HTTOPLEFT},
      {"bottom-left corner", true, true, {2, bottom - 3}, HTBOTTOMLEFT},
      {"bottom-right corner", true, true, {right, bottom}, HTBOTTOMRIGHT},
      {"just inside the border", true, true, {6, 150}, HTCAPTION},
  };
  for (const HitCase& hit : cases) {
    OpenFrame(hit.dragMoves, hit.resizable);
    EXPECT_EQ(HitTest(hit.at), hit.expected) << hit.name;
  }
}

void DoNothing() {}

TEST_F(KitFrameTest, ClickableControlsTakeTheMouseAndTheRestDrags) {
  const struct {
    ControlRow row;
    bool takesTheMouse;
  } cases[] = {
      {{"btnTest", ControlKind::Button, kOnWindow, 100, 100, 80, 30, "确定", {}, {}, nullptr}, true},
      {{"chkTest", ControlKind::CheckBox, kOnWindow, 100, 100, 80, 30, "同意", {}, {}, nullptr}, true},
      {{"lblLink", ControlKind::Label, kOnWindow, 100, 100, 80, 30, "链接", {}, {}, DoNothing}, true},
      {{"lblTitle", ControlKind::Label, kOnWindow, 100, 100, 80, 30, "标题", {}, {}, nullptr}, false},
      {{"grpTest", ControlKind::GroupBox, kOnWindow, 100, 100, 80, 30, "分组", {}, {}, nullptr}, false},
  };
  for (const auto& control : cases) {
    OpenFrame(true, false);
    HWND created = Create(control.row);
    POINT inside{110, 110};
    ClientToScreen(window_, &inside);
    EXPECT_EQ(WindowFromPoint(inside), control.takesTheMouse ? created : window_) << control.row.formName;
  }
}

TEST_F(KitFrameTest, CloseButtonAsksToClose) {
  OpenFrame(true, false);
  PressAndRelease(window_, kCloseButton, kCloseButton);
  PumpMessages();
  EXPECT_EQ(gCloseRequests, 1);
  EXPECT_TRUE(IsWindow(window_)) << "the window itself decides whether to close";
}

TEST_F(KitFrameTest, ReleasedElsewhereIsNoPress) {
  OpenFrame(true, false);
  PressAndRelease(window_, kCloseButton, {200, 150});
  PressAndRelease(window_, kCloseButton, kMinimiseButton);
  PumpMessages();
  EXPECT_EQ(gCloseRequests, 0);
  EXPECT_FALSE(IsIconic(window_));
}

TEST_F(KitFrameTest, MinimiseButtonMinimises) {
  OpenFrame(true, false);
  PressAndRelease(window_, kMinimiseButton, kMinimiseButton);
  EXPECT_TRUE(IsIconic(window_));
}

}  // namespace
