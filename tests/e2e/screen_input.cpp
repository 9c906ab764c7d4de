#include "screen_input.h"

#include <vector>

#include "wait_for.h"

namespace {

// Absolute coordinates run from 0 to 65535 over the primary screen; rounding
// up lands on the pixel itself.
LONG Normalised(LONG pixel, int screenSize) {
  LONG value = static_cast<LONG>((static_cast<long long>(pixel) * 65536 + screenSize - 1) / screenSize);
  return value > 65535 ? 65535 : value;
}

INPUT MouseInput(DWORD flags, POINT point) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalised(point.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = Normalised(point.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  return input;
}

INPUT KeyInput(WORD virtualKey, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  return input;
}

void Send(std::vector<INPUT> inputs) { SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)); }

// The pointer first rests over the target, so that the control sees it
// arrive before the button goes down.
void MovePointerTo(POINT point) {
  Send({MouseInput(0, point)});
  WaitFor(
      [&] {
        POINT now;
        return GetCursorPos(&now) && now.x == point.x && now.y == point.y;
      },
      kScreenTimeout);
  Sleep(30);
}

}  // namespace

POINT CentreOf(HWND window) {
  RECT bounds{};
  GetWindowRect(window, &bounds);
  return {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
}

void ClickAt(POINT point) {
  MovePointerTo(point);
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN, point)});
  Sleep(40);
  Send({MouseInput(MOUSEEVENTF_LEFTUP, point)});
  Sleep(30);
}

void ClickCentreOf(HWND window) { ClickAt(CentreOf(window)); }

void ClickRapidly(POINT point, int clicks) {
  MovePointerTo(point);
  std::vector<INPUT> inputs;
  for (int i = 0; i < clicks; ++i) {
    inputs.push_back(MouseInput(MOUSEEVENTF_LEFTDOWN, point));
    inputs.push_back(MouseInput(MOUSEEVENTF_LEFTUP, point));
  }
  Send(inputs);
}

void PressKey(WORD virtualKey) {
  Send({KeyInput(virtualKey, 0)});
  Sleep(20);
  Send({KeyInput(virtualKey, KEYEVENTF_KEYUP)});
  Sleep(20);
}
