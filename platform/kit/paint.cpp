#include "paint.h"

#include <algorithm>

#include "startup_times.h"

// The parent draws into the same DC, its origin moved by the control's place:
// relative to where it stands, as the parent may itself be printing for a child.
void DrawParentBackground(HWND control, const Canvas& canvas) {
  HWND parent = GetParent(control);
  // A parent that does not print itself leaves the dialog colour.
  RECT bounds = canvas.Bounds();
  FillRect(canvas.Dc(), &bounds, GetSysColorBrush(COLOR_BTNFACE));
  if (!parent) return;
  POINT origin{0, 0};
  MapWindowPoints(control, parent, &origin, 1);
  POINT oldOrigin;
  OffsetViewportOrgEx(canvas.Dc(), -origin.x, -origin.y, &oldOrigin);
  SendMessageW(parent, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
  SetViewportOrgEx(canvas.Dc(), oldOrigin.x, oldOrigin.y, nullptr);
}

SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

bool HandlePaintMessage(HWND window, UINT message, WPARAM wParam, const DrawFunction& draw, LRESULT* result) {
  switch (message) {
    case WM_ERASEBKGND:
      *result = 1;  // the paint covers everything: no flicker
      return true;
    case WM_PAINT: {
      StartupStep step("paint", GetDlgCtrlID(window));
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      SIZE size = ClientSize(window);
      BackBuffer buffer(size.cx, size.cy);
      draw(buffer);
      BitBlt(dc, 0, 0, buffer.Width(), buffer.Height(), buffer.Dc(), 0, 0, SRCCOPY);
      EndPaint(window, &paint);
      *result = 0;
      return true;
    }
    case WM_PRINTCLIENT: {
      SIZE size = ClientSize(window);
      draw(Canvas(reinterpret_cast<HDC>(wParam), size.cx, size.cy));
      *result = 0;
      return true;
    }
  }
  return false;
}

void DrawBoxText(HDC dc, const std::wstring& text, RECT box, HFONT font, COLORREF colour, UINT alignment) {
  if (text.empty()) return;
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  constexpr UINT kPlain = DT_NOPREFIX | DT_NOCLIP;
  RECT measured = box;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DT_CALCRECT | DT_SINGLELINE | kPlain);
  if (measured.right - measured.left <= box.right - box.left) {
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_SINGLELINE | DT_VCENTER | alignment | kPlain);
  } else {
    measured = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DT_CALCRECT | DT_WORDBREAK | kPlain);
    int spare = (box.bottom - box.top) - (measured.bottom - measured.top);
    RECT lines = box;
    lines.top += std::max(spare / 2, 0);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &lines, DT_WORDBREAK | alignment | kPlain);
  }
  SelectObject(dc, oldFont);
}

std::wstring WindowTextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  if (!text.empty()) text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

COLORREF ColourOf(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }
