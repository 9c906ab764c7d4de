/*
 * Reads and writes the number and text properties of a loaded window or one of its controls, and
 * inserts text into an edit box. Each public function wraps its work in a lambda over the
 * control's HWND and passes it to OnUnit, which runs it on the window thread through
 * RunOnWindowThread while the window is loaded. Text is converted between GBK and UTF-16 on the
 * calling thread, outside the hand-over.
 */
#include "unit_property.h"

#include <windows.h>

#include "kit/kit.h"
#include "runtime.h"
#include "window_handover.h"
#include "window_loader.h"

namespace {

// Runs the operation on the control's window thread. A window that is gone
// is a fatal error on the window thread and stops a worker quietly.
void OnUnit(Unit unit, const std::function<void(HWND)>& operation) {
  // Capturing by reference works because RunOnWindowThread returns only after the operation has
  // run.
  bool ran = RunOnWindowThread(*unit.window, [&] {
    HWND handle = unit.control == kWindowItself ? WindowHandle(*unit.window) : ControlHandle(*unit.window, unit.control);
    if (!handle) FatalRuntimeError("访问的控件不存在。");
    operation(handle);
  });
  // False means the window is not loaded or the program is ending: a fatal error on the window
  // thread, while a worker unwinds with WindowGone.
  if (ran) return;
  if (IsWindowThread()) FatalRuntimeError("访问的窗口已不存在。");
  throw WindowGone{};
}

std::wstring WindowText(HWND handle) {
  std::wstring text(GetWindowTextLengthW(handle), L'\0');
  // GetWindowTextW needs room for the terminator, hence size plus one; the resize keeps only the
  // count it actually copied.
  if (!text.empty()) text.resize(GetWindowTextW(handle, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

}  // namespace

int ReadUnitProperty(Unit unit, NumberProperty property) {
  int value = 0;
  OnUnit(unit, [&](HWND handle) {
    switch (property) {
      case NumberProperty::Visible:
        // The style bit alone, not IsWindowVisible, so a control hidden only because its parent is
        // hidden still reads 1.
        value = (GetWindowLongW(handle, GWL_STYLE) & WS_VISIBLE) ? 1 : 0;
        break;
      case NumberProperty::Disabled:
        value = IsWindowEnabled(handle) ? 0 : 1;
        break;
      case NumberProperty::Ticked:
        value = SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
        break;
      case NumberProperty::AnimationRunning:
        value = static_cast<int>(SendMessageW(handle, KM_GETANIMATING, 0, 0));
        break;
      case NumberProperty::ShowState:
        // The state recorded by the loader, which only SetShowState changes after loading, so a
        // window the user has since moved or minimised still reads the last state set.
        value = static_cast<int>(StoredShowState(*unit.window));
        break;
    }
  });
  return value;
}

Text ReadUnitProperty(Unit unit, TextProperty) {
  std::wstring content;
  OnUnit(unit, [&](HWND handle) { content = WindowText(handle); });
  return GbkFromWide(content);
}

void WriteUnitProperty(Unit unit, NumberProperty property, int value) {
  OnUnit(unit, [&](HWND handle) {
    switch (property) {
      case NumberProperty::Visible:
        ShowWindow(handle, value ? SW_SHOWNA : SW_HIDE);
        break;
      case NumberProperty::Disabled:
        EnableWindow(handle, value ? FALSE : TRUE);
        break;
      case NumberProperty::Ticked:
        SendMessageW(handle, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
      case NumberProperty::AnimationRunning:
        SendMessageW(handle, KM_SETANIMATING, value ? 1 : 0, 0);
        break;
      case NumberProperty::ShowState:
        SetShowState(*unit.window, static_cast<ShowState>(value));
        break;
    }
  });
}

void WriteUnitProperty(Unit unit, TextProperty, const Text& text) {
  std::wstring content = WideFromGbk(text);
  OnUnit(unit, [&](HWND handle) { SetWindowTextW(handle, content.c_str()); });
}

void EditboxInsertText(Unit editBox, int position, const Text& text) {
  std::wstring inserted = WideFromGbk(text);
  OnUnit(editBox, [&](HWND handle) { InsertEditText(handle, position, inserted); });
}
