// Edit boxes: a superclass of the system EDIT control, multi-line and word-wrapped,
// that show text the program writes but refuse typing. The system context
// menu still cuts, pastes and deletes. The kit draws a thin border round
// them, double-buffers their painting over the blended background, and shows
// the vertical scroll bar only while the lines do not fit. The kit's only
// edit-box skin is 103.
#include "edit_box.h"

#include <commctrl.h>

#include <algorithm>
#include <memory>

#include "control_window.h"
#include "fonts.h"
#include "kinds.h"
#include "startup_times.h"
#include "text.h"

namespace {

// Where a parent asking about colours finds the state of a kit edit box.
constexpr wchar_t kStateProperty[] = L"VantrelkitEditBox";
constexpr RECT kTextPadding{4, 3, 3, 3};      // inside the border, round the text
constexpr COLORREF kBorder = RGB(0x9F, 0xB1, 0xC5);
constexpr COLORREF kFocusedBorder = RGB(0x5B, 0x9B, 0xD5);
constexpr COLORREF kDisabledBorder = RGB(0xCD, 0xD3, 0xDA);
// Control characters the edit control turns into commands that only read.
constexpr WPARAM kSelectAll = 0x01;  // Ctrl+A
constexpr WPARAM kCopy = 0x03;       // Ctrl+C

WNDPROC gSystemEditProc = nullptr;

LRESULT CallSystemEdit(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcW(gSystemEditProc, edit, message, wParam, lParam);
}

int LineHeightOf(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, oldFont);
  ReleaseDC(nullptr, dc);
  return std::max(1, static_cast<int>(metrics.tmHeight));
}

// Keys and characters that would change the content: typing, Enter, Tab,
// Backspace, Delete, and the shortcuts for paste, cut and undo.
bool IsRefusedInput(UINT message, WPARAM key) {
  switch (message) {
    case WM_CHAR:
      return key != kSelectAll && key != kCopy;
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
      return true;
    case WM_KEYDOWN:
      if (key == VK_DELETE || key == VK_BACK) return true;  // Shift+Delete cuts
      return key == VK_INSERT && GetKeyState(VK_SHIFT) < 0;  // Shift+Insert pastes
    case WM_SYSKEYDOWN:
      return key == VK_BACK;  // Alt+Backspace undoes
  }
  return false;
}

bool ChangesContent(UINT message) {
  switch (message) {
    case WM_SETTEXT:
    case EM_REPLACESEL:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
      return true;
  }
  return false;
}

void PadText(HWND edit) {
  RECT format;
  GetClientRect(edit, &format);
  format.left += kTextPadding.left;
  format.top += kTextPadding.top;
  format.right -= kTextPadding.right;
  format.bottom -= kTextPadding.bottom;
  CallSystemEdit(edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&format));
}

// The kit's border takes the outermost pixel; the scroll bar sits inside it.
LRESULT CalculateClientArea(HWND edit, WPARAM wParam, LPARAM lParam) {
  InflateRect(reinterpret_cast<RECT*>(lParam), -1, -1);
  return CallSystemEdit(edit, WM_NCCALCSIZE, wParam, lParam);
}

LRESULT PaintBorder(HWND edit, WPARAM wParam, LPARAM lParam) {
  LRESULT result = CallSystemEdit(edit, WM_NCPAINT, wParam, lParam);
  RECT bounds;
  GetWindowRect(edit, &bounds);
  OffsetRect(&bounds, -bounds.left, -bounds.top);
  COLORREF colour = !IsWindowEnabled(edit) ? kDisabledBorder : GetFocus() == edit ? kFocusedBorder : kBorder;
  HDC dc = GetWindowDC(edit);
  HBRUSH brush = CreateSolidBrush(colour);
  FrameRect(dc, &bounds, brush);
  DeleteObject(brush);
  ReleaseDC(edit, dc);
  return result;
}

// The system control paints into a buffer already holding the background,
// so neither the fill nor the text flickers.
void PaintBuffered(HWND edit, EditState& state) {
  StartupStep step("paint", GetDlgCtrlID(edit));
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(edit, &paint);
  RECT client;
  GetClientRect(edit, &client);
  BackBuffer buffer(client.right, client.bottom);
  FillRect(buffer.Dc(), &client, EditBackground(edit, state));
  CallSystemEdit(edit, WM_PAINT, reinterpret_cast<WPARAM>(buffer.Dc()), 0);
  BitBlt(dc, 0, 0, buffer.Width(), buffer.Height(), buffer.Dc(), 0, 0, SRCCOPY);
  EndPaint(edit, &paint);
}

// Scrolling moves the pixels, background and all; the blended background
// must stay put, so a moved view is drawn afresh.
void RepaintWhenScrolled(HWND edit, EditState& state) {
  int firstLine = static_cast<int>(CallSystemEdit(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
  if (firstLine == state.firstVisibleLine) return;
  state.firstVisibleLine = firstLine;
  RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT CALLBACK EditBoxProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  // The state comes with the creation; until then the system control alone answers.
  if (message == WM_NCCREATE)
    SetPropW(edit, kStateProperty, reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
  EditState* state = EditStateOf(edit);
  if (!state) return CallSystemEdit(edit, message, wParam, lParam);
  if (IsRefusedInput(message, wParam)) return 0;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the buffered paint covers everything
    case WM_PAINT:
      PaintBuffered(edit, *state);
      return 0;
    case WM_NCCALCSIZE:
      return CalculateClientArea(edit, wParam, lParam);
    case WM_NCPAINT:
      return PaintBorder(edit, wParam, lParam);
    case WM_SETREDRAW:
      // Wine's edit control ignores it; the window itself must stop drawing,
      // or text going in scrolls on screen.
      CallSystemEdit(edit, message, wParam, lParam);
      return DefWindowProcW(edit, message, wParam, lParam);
    case WM_NCDESTROY:
      RemovePropW(edit, kStateProperty);
      if (state->ownedByWindow) delete state;
      return CallSystemEdit(edit, message, wParam, lParam);
  }

  LRESULT result = CallSystemEdit(edit, message, wParam, lParam);
  switch (message) {
    case WM_SIZE:
    case WM_SETFONT:
    case EM_SETMARGINS:
      PadText(edit);
      FitScrollBar(edit, *state);
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      break;
    default:
      if (ChangesContent(message)) FitScrollBar(edit, *state);
  }
  RepaintWhenScrolled(edit, *state);
  return result;
}

}  // namespace

bool RegisterEditBoxClass() {
  // The manifest asks for the common controls' EDIT, which they register.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  if (!InitCommonControlsEx(&controls)) return false;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (!GetClassInfoExW(nullptr, L"EDIT", &windowClass)) return false;
  gSystemEditProc = windowClass.lpfnWndProc;
  windowClass.lpfnWndProc = EditBoxProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kEditBoxClass;
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

EditState::EditState(const Look& look) : look(look), font(KitFont(look.font)), lineHeight(LineHeightOf(font)) {}

EditState::~EditState() {
  if (background) DeleteObject(background);
}

EditState* EditStateOf(HWND edit) { return edit ? static_cast<EditState*>(GetPropW(edit, kStateProperty)) : nullptr; }

void FitScrollBar(HWND edit, EditState& state) {
  // Showing or hiding the bar resizes the client area, which comes back here.
  if (state.fittingScrollBar) return;
  state.fittingScrollBar = true;
  RECT format{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  int visibleLines = std::max(1, static_cast<int>(format.bottom - format.top) / state.lineHeight);
  int lines = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  bool needed = lines > visibleLines;
  bool shown = (GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL) != 0;
  if (needed != shown) {
    ShowScrollBar(edit, SB_VERT, needed);
    // Everything fits now: no line may stay scrolled out of sight.
    if (!needed) SendMessageW(edit, EM_LINESCROLL, 0, -SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
  }
  state.fittingScrollBar = false;
}

HWND CreateEditBox(HWND parent, const ControlRow& row, int id) {
  // The vertical scroll bar style makes the control keep its scroll range;
  // FitScrollBar decides whether the bar shows. No ES_AUTOHSCROLL: words wrap.
  DWORD style = WS_CHILD | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
  if (row.state.visible) style |= WS_VISIBLE;
  if (!row.state.enabled) style |= WS_DISABLED;
  auto owned = std::make_unique<EditState>(row.look);
  // Created as the kit's class, the box sizes its client area for the border
  // from the start: no frame change afterwards.
  HWND edit = CreateWindowExW(0, kEditBoxClass, L"", style, row.left, row.top, row.width, row.height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                              owned.get());
  if (!edit) return nullptr;
  EditState* state = owned.release();
  state->ownedByWindow = true;  // the window deletes it at WM_NCDESTROY
  SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);  // the largest content the control can hold
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(state->font), FALSE);
  SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  if (row.text) SetWindowTextW(edit, WideFromGbk(row.text).c_str());
  FitScrollBar(edit, *state);
  return edit;
}
