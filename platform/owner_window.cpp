#include "owner_window.h"

#include "runtime.h"
#include "window_handover.h"
#include "window_messages.h"

namespace {

HWND gOwnerWindow = nullptr;

LRESULT CALLBACK OwnerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_RUN_HANDED_OVER:
      return RunHandedOverOperation(wParam, lParam);
    case WM_END_PROGRAM:
      EndProgram(static_cast<int>(wParam));
    case WM_ENDSESSION:
      if (wParam) EndProgramAtSessionEnd();
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool CreateOwnerWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = OwnerWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"VantrelkitOwner";
  RegisterClassW(&windowClass);
  gOwnerWindow = CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0,
                                 nullptr, nullptr, windowClass.hInstance, nullptr);
  return gOwnerWindow != nullptr;
}

void SetOwnerWindowTitle(const Text& title) { SetWindowTextW(gOwnerWindow, WideFromGbk(title).c_str()); }

void DestroyOwnerWindow() {
  if (gOwnerWindow) DestroyWindow(gOwnerWindow);
}

HWND OwnerWindow() { return gOwnerWindow; }
