// The edit box's background: its parent's background with white blended
// over it at the box's transparency, handed to the system edit control as a
// pattern brush when it asks its parent for colours.
#include <algorithm>

#include "control_window.h"
#include "edit_box.h"
#include "kinds.h"

namespace {

RECT PlaceInRoot(HWND edit, HWND root) {
  RECT client;
  GetClientRect(edit, &client);
  MapWindowPoints(edit, root, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

HBRUSH MakeBackground(HWND edit, const EditState& state) {
  SIZE size = ClientSize(edit);
  BackBuffer buffer(size.cx, size.cy);
  DrawParentBackground(edit, buffer);
  BackBuffer white(size.cx, size.cy);
  std::fill_n(white.Pixels(), white.Width() * white.Height(), 0xFFFFFFFFu);  // opaque, premultiplied
  BlendLayer(buffer, white, state.look.transparency);
  return buffer.MakePatternBrush();
}

}  // namespace

HBRUSH EditBackground(HWND edit, EditState& state) {
  HWND root = GetAncestor(edit, GA_ROOT);
  RECT place = PlaceInRoot(edit, root);
  SIZE rootSize = ClientSize(root);
  if (!state.background || !EqualRect(&place, &state.backgroundPlace) || rootSize.cx != state.rootSize.cx ||
      rootSize.cy != state.rootSize.cy) {
    if (state.background) DeleteObject(state.background);
    state.background = MakeBackground(edit, state);
    state.backgroundPlace = place;
    state.rootSize = rootSize;
  }
  return state.background;
}

bool AnswerEditColour(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return false;
  auto edit = reinterpret_cast<HWND>(lParam);
  EditState* state = EditStateOf(edit);
  if (!state) return false;
  auto dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, IsWindowEnabled(edit) ? ColourOf(state->look.textColour) : kGreyedText);
  SetBkMode(dc, TRANSPARENT);
  // The pattern starts at the client area's corner, where the brush was made.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  *result = reinterpret_cast<LRESULT>(EditBackground(edit, *state));
  return true;
}
