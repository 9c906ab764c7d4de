#include "control_window.h"

#include "fonts.h"
#include "text.h"

ControlState::ControlState(const ControlRow& row) : row(row), font(KitFont(row.look.font)) {}

bool RegisterKitClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.cbWndExtra = sizeof(ControlState*);
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = name;
  return RegisterClassW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void UnregisterKitClass(const wchar_t* name) { UnregisterClassW(name, GetModuleHandleW(nullptr)); }

HWND CreateKitWindow(const wchar_t* className, HWND parent, const ControlRow& row, int id, DWORD style,
                     std::unique_ptr<ControlState> state) {
  style |= WS_CHILD;
  if (row.state.visible) style |= WS_VISIBLE;
  if (!row.state.enabled) style |= WS_DISABLED;
  std::wstring text = row.text ? WideFromGbk(row.text) : std::wstring();
  HWND window = CreateWindowExW(0, className, text.c_str(), style, row.left, row.top, row.width, row.height, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                                state.get());
  if (window) state.release()->ownedByWindow = true;  // the window deletes it at WM_NCDESTROY
  return window;
}

ControlState* KeepControlState(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(created->lpCreateParams));
  }
  auto* state = reinterpret_cast<ControlState*>(GetWindowLongPtrW(window, 0));
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, 0, 0);
    if (state && state->ownedByWindow) delete state;
    return nullptr;
  }
  return state;
}

bool HandleControlMessage(HWND window, ControlState& state, UINT message, WPARAM wParam, LPARAM lParam,
                          const DrawFunction& draw, LRESULT* result) {
  if (HandlePaintMessage(window, message, wParam, draw, result)) return true;
  switch (message) {
    case WM_SETTEXT:
      *result = DefWindowProcW(window, message, wParam, lParam);
      state.skins.Clear();  // a group box's border leaves a gap for its caption
      InvalidateRect(window, nullptr, FALSE);
      return true;
    case WM_ENABLE:
      InvalidateRect(window, nullptr, FALSE);
      *result = 0;
      return true;
    case WM_GETFONT:
      *result = reinterpret_cast<LRESULT>(state.font);
      return true;
  }
  return false;
}
