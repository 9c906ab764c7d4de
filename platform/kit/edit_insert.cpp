// Writing into an edit box while the person reads it: the view stays where
// it is and the caret keeps its place in the text.
#include <algorithm>

#include "edit_box.h"
#include "kit.h"

namespace {

constexpr int kAtEnd = -1;
constexpr int kAtCaret = -2;

}  // namespace

void InsertEditText(HWND editBox, int position, const std::wstring& text) {
  int length = GetWindowTextLengthW(editBox);
  // A selection collapses to the caret, which the control keeps at its end.
  DWORD selectionEnd = 0;
  SendMessageW(editBox, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&selectionEnd));
  int caret = static_cast<int>(selectionEnd);
  int place = position == kAtEnd ? length : position == kAtCaret ? caret : std::clamp(position, 0, length);
  int caretAfter = caret >= place ? caret + static_cast<int>(text.size()) : caret;

  // WM_SETREDRAW on would make a hidden box visible, so only a shown one is
  // frozen while the text goes in.
  bool freeze = (GetWindowLongW(editBox, GWL_STYLE) & WS_VISIBLE) != 0;
  int firstLine = static_cast<int>(SendMessageW(editBox, EM_GETFIRSTVISIBLELINE, 0, 0));
  if (freeze) SendMessageW(editBox, WM_SETREDRAW, FALSE, 0);
  SendMessageW(editBox, EM_SETSEL, place, place);
  SendMessageW(editBox, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(editBox, EM_SETSEL, caretAfter, caretAfter);
  // Replacing scrolled the new text into view; scroll back.
  int movedBy = static_cast<int>(SendMessageW(editBox, EM_GETFIRSTVISIBLELINE, 0, 0)) - firstLine;
  if (movedBy != 0) SendMessageW(editBox, EM_LINESCROLL, 0, -movedBy);
  if (freeze) SendMessageW(editBox, WM_SETREDRAW, TRUE, 0);

  if (EditState* state = EditStateOf(editBox)) FitScrollBar(editBox, *state);
  RedrawWindow(editBox, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
}
