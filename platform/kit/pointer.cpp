#include "pointer.h"

#include <windowsx.h>

namespace {

bool IsInClient(HWND control, LPARAM lParam) {
  RECT client;
  GetClientRect(control, &client);
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return PtInRect(&client, point) != FALSE;
}

void TrackLeave(HWND control) {
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, control, 0};
  TrackMouseEvent(&track);
}

}  // namespace

PointerChange TrackPointer(HWND control, PointerState& pointer, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      bool inside = IsInClient(control, lParam);
      if (inside == pointer.hot) return PointerChange::None;
      pointer.hot = inside;
      if (inside) TrackLeave(control);
      return PointerChange::Redraw;
    }
    case WM_MOUSELEAVE:
      // While held, the capture keeps reporting moves; they decide.
      if (!pointer.hot || pointer.pressed) return PointerChange::None;
      pointer.hot = false;
      return PointerChange::Redraw;
    case WM_LBUTTONDOWN:
      if (!IsWindowEnabled(control)) return PointerChange::None;
      pointer.pressed = true;
      pointer.hot = true;
      TrackLeave(control);
      SetCapture(control);
      return PointerChange::Redraw;
    case WM_LBUTTONUP: {
      if (!pointer.pressed) return PointerChange::None;
      bool inside = IsInClient(control, lParam);
      pointer.pressed = false;
      pointer.hot = inside;
      if (GetCapture() == control) ReleaseCapture();
      return inside && IsWindowEnabled(control) ? PointerChange::Click : PointerChange::Redraw;
    }
    case WM_CAPTURECHANGED:
      // Another window took the mouse: the press is abandoned.
      if (!pointer.pressed || reinterpret_cast<HWND>(lParam) == control) return PointerChange::None;
      pointer.pressed = false;
      return PointerChange::Redraw;
    case WM_ENABLE:
      pointer = {};
      if (GetCapture() == control) ReleaseCapture();
      return PointerChange::Redraw;
  }
  return PointerChange::None;
}
