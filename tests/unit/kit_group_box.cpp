// A group box is the parent of its controls: they hide and show with it.
#include "kit_test_window.h"

namespace {

constexpr ControlRow kGroupBox{"grpTest", ControlKind::GroupBox, kOnWindow, 10, 10, 300, 200, "协议条款",
                               {}, {}, nullptr};
constexpr ControlRow kInside[] = {
    {"chkInside", ControlKind::CheckBox, 0, 10, 30, 150, 30, "我同意", {}, {}, nullptr},
    {"txtInside", ControlKind::EditBox, 0, 10, 70, 200, 80, "正文", {}, {}, nullptr},
    {"btnInside", ControlKind::Button, 0, 10, 160, 80, 30, "确定", {}, {}, nullptr},
};

using KitGroupBoxTest = KitWindowTest;

TEST_F(KitGroupBoxTest, ChildrenHideAndShowWithIt) {
  HWND groupBox = Create(kGroupBox);
  std::vector<HWND> children;
  for (const ControlRow& row : kInside) children.push_back(Create(row, groupBox));

  ShowWindow(groupBox, SW_HIDE);
  for (HWND child : children) {
    EXPECT_FALSE(IsWindowVisible(child));
    EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) << "a child keeps its own visible property";
  }
  ShowWindow(groupBox, SW_SHOWNA);
  for (HWND child : children) EXPECT_TRUE(IsWindowVisible(child));
}

TEST_F(KitGroupBoxTest, AChildHiddenOnItsOwnStaysHidden) {
  HWND groupBox = Create(kGroupBox);
  ControlRow hidden = kInside[0];
  hidden.state.visible = false;
  HWND child = Create(hidden, groupBox);
  ShowWindow(groupBox, SW_HIDE);
  ShowWindow(groupBox, SW_SHOWNA);
  EXPECT_FALSE(IsWindowVisible(child));
}

}  // namespace
