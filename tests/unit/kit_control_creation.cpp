// A control's state is freed exactly once, whether its creation succeeds,
// fails before the window exists, or fails after the window has already run
// its destruction.
#include "kit/control_window.h"
#include "kit_test_window.h"

namespace {

constexpr wchar_t kRefusingClass[] = L"KitTestRefusesCreate";
constexpr wchar_t kAcceptingClass[] = L"KitTestAcceptsCreate";
constexpr wchar_t kUnregisteredClass[] = L"KitTestNoSuchClass";

int gStatesFreed = 0;

struct CountedState : ControlState {
  using ControlState::ControlState;
  ~CountedState() override { ++gStatesFreed; }
};

// WM_CREATE answering -1 makes CreateWindowEx fail after WM_NCCREATE, with
// WM_NCDESTROY run on the way out.
LRESULT CALLBACK RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  KeepControlState(window, message, lParam);
  if (message == WM_CREATE) return -1;
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK AcceptingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  KeepControlState(window, message, lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

constexpr ControlRow kRow{"lblTest", ControlKind::Label, kOnWindow, 0, 0, 50, 20, "标签", {}, {}, nullptr};

struct CreationCase {
  const wchar_t* className;
  bool created;
};

class KitControlCreationTest : public KitWindowTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(KitControlCreationTest, FreesTheStateOnce) {
  ASSERT_TRUE(RegisterKitClass(kRefusingClass, RefusingProc));
  ASSERT_TRUE(RegisterKitClass(kAcceptingClass, AcceptingProc));
  gStatesFreed = 0;
  HWND control = CreateKitWindow(GetParam().className, window_, kRow, 100, 0, std::make_unique<CountedState>(kRow));
  EXPECT_EQ(control != nullptr, GetParam().created);
  if (control) {
    EXPECT_EQ(gStatesFreed, 0) << "freed while the control lives";
    DestroyWindow(control);
  }
  EXPECT_EQ(gStatesFreed, 1);
}

INSTANTIATE_TEST_SUITE_P(Kit, KitControlCreationTest,
                         ::testing::Values(CreationCase{kAcceptingClass, true}, CreationCase{kRefusingClass, false},
                                           CreationCase{kUnregisteredClass, false}));

}  // namespace
