// Labels: text centred across and down the box over the parent's
// background. With a hover effect the text changes colour under the mouse
// and while pressed; a label without handler or effect lets the mouse
// through to what lies beneath, so the window drags by its title.
#include "control_window.h"
#include "kinds.h"
#include "pointer.h"

namespace {

struct LabelState : ControlState {
  using ControlState::ControlState;
  PointerState pointer;
};

bool IsPassive(const ControlRow& row) { return !row.handler && !row.look.hoverEffect; }

COLORREF TextColourOf(HWND label, const LabelState& state) {
  const Look& look = state.row.look;
  if (!IsWindowEnabled(label)) return kGreyedText;
  if (look.hoverEffect && LooksPressed(state.pointer)) return ColourOf(look.pressedColour);
  if (look.hoverEffect && state.pointer.hot) return ColourOf(look.hoverColour);
  return ColourOf(look.textColour);
}

void DrawLabel(HWND label, LabelState& state, const Canvas& canvas) {
  DrawParentBackground(label, canvas);
  DrawBoxText(canvas.Dc(), WindowTextOf(label), canvas.Bounds(), state.font, TextColourOf(label, state), DT_CENTER);
}

LRESULT CALLBACK LabelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = KeepState<LabelState>(label, message, lParam);
  if (!state) return DefWindowProcW(label, message, wParam, lParam);
  if (message == WM_NCHITTEST && IsPassive(state->row)) return HTTRANSPARENT;

  switch (TrackPointer(label, state->pointer, message, lParam)) {
    case PointerChange::Click:
      InvalidateRect(label, nullptr, FALSE);
      // Last: the handler may close the window and this label with it.
      if (state->row.handler) state->row.handler();
      return 0;
    case PointerChange::Redraw:
      if (state->row.look.hoverEffect) InvalidateRect(label, nullptr, FALSE);
      break;
    case PointerChange::None:
      break;
  }
  LRESULT result;
  auto draw = [&](const Canvas& canvas) { DrawLabel(label, *state, canvas); };
  if (HandleControlMessage(label, *state, message, wParam, lParam, draw, &result)) return result;
  return DefWindowProcW(label, message, wParam, lParam);
}

}  // namespace

bool RegisterLabelClass() { return RegisterKitClass(kLabelClass, LabelProc); }

HWND CreateLabel(HWND parent, const ControlRow& row, int id) {
  return CreateKitWindow(kLabelClass, parent, row, id, 0, std::make_unique<LabelState>(row));
}
