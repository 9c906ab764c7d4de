// Check boxes: a small rounded box, filled with the accent colour and a white
// tick when ticked, the text to its right. A click flips the tick, shows it,
// then tells the handler. The kit's only check-box skin is 107.
#include "control_window.h"
#include "kinds.h"
#include "pointer.h"

namespace {

constexpr int kBoxSize = 14;
constexpr int kTextGap = 6;  // between the box and the text
constexpr float kCornerRadius = 2.5f;

struct CheckBoxState : ControlState {
  explicit CheckBoxState(const ControlRow& row) : ControlState(row), ticked(row.state.ticked) {}
  PointerState pointer;
  bool ticked;
};

struct BoxLook {
  uint32_t top, bottom, border;
};

// Empty boxes first, then ticked ones, each normal, hot, pressed, disabled.
constexpr BoxLook kLooks[] = {
    {0xFFFFFFFF, 0xFFF1F5F9, 0xFF8A9DB2}, {0xFFFFFFFF, 0xFFEAF3FC, 0xFF4A8FD2},
    {0xFFD9E6F3, 0xFFE5EEF7, 0xFF3D7DBE}, {0xFFF3F4F6, 0xFFF3F4F6, 0xFFC5CBD2},
    {0xFF4A94DA, 0xFF2F78C4, 0xFF2A6BB0}, {0xFF5CA3E4, 0xFF3B86D0, 0xFF2F75BC},
    {0xFF2E72B8, 0xFF2A68A8, 0xFF225A94}, {0xFFBAC2CB, 0xFFBAC2CB, 0xFFAEB6C0},
};
constexpr int kTickedLooks = 4;
static_assert(std::size(kLooks) <= SkinCache::kVariants);

int LookOf(HWND checkBox, const CheckBoxState& state) {
  int look = state.ticked ? kTickedLooks : 0;
  if (!IsWindowEnabled(checkBox)) return look + 3;
  if (LooksPressed(state.pointer)) return look + 2;
  return state.pointer.hot ? look + 1 : look;
}

void DrawBox(Gdiplus::Graphics& graphics, const BoxLook& look, bool ticked, float top) {
  Gdiplus::RectF outline(1.5f, top + 0.5f, kBoxSize - 1.0f, kBoxSize - 1.0f);
  Gdiplus::GraphicsPath path;
  AddRoundedRect(path, outline, kCornerRadius);
  Gdiplus::LinearGradientBrush fill(outline, ArgbOf(look.top), ArgbOf(look.bottom),
                                    Gdiplus::LinearGradientModeVertical);
  graphics.FillPath(&fill, &path);
  Gdiplus::Pen border(ArgbOf(look.border), 1);
  graphics.DrawPath(&border, &path);
  if (!ticked) return;
  // The tick, in box coordinates of a 14-pixel box.
  Gdiplus::PointF tick[] = {{4.6f, top + 7.3f}, {6.9f, top + 9.6f}, {11.2f, top + 4.6f}};
  Gdiplus::Pen ink(ArgbOf(0xFFFFFFFF), 1.8f);
  ink.SetLineJoin(Gdiplus::LineJoinRound);
  ink.SetStartCap(Gdiplus::LineCapRound);
  ink.SetEndCap(Gdiplus::LineCapRound);
  graphics.DrawLines(&ink, tick, 3);
}

void DrawCheckBox(HWND checkBox, CheckBoxState& state, const Canvas& canvas) {
  DrawParentBackground(checkBox, canvas);
  float boxTop = static_cast<float>((canvas.Height() - kBoxSize) / 2);
  int look = LookOf(checkBox, state);
  auto draw = [&](Gdiplus::Graphics& graphics) { DrawBox(graphics, kLooks[look], look >= kTickedLooks, boxTop); };
  // Right of the box the skin is empty.
  RECT plain{1 + kBoxSize + 2, 0, canvas.Width(), canvas.Height()};
  const BackBuffer& skin = state.skins.Layer(look, canvas.Width(), canvas.Height(), draw, plain);
  BlendLayer(canvas, skin, state.row.look.transparency);
  RECT textBox = canvas.Bounds();
  textBox.left = 1 + kBoxSize + kTextGap;
  COLORREF colour = IsWindowEnabled(checkBox) ? ColourOf(state.row.look.textColour) : kGreyedText;
  DrawBoxText(canvas.Dc(), WindowTextOf(checkBox), textBox, state.font, colour, DT_LEFT);
}

void SetTicked(HWND checkBox, CheckBoxState& state, bool ticked) {
  state.ticked = ticked;
  InvalidateRect(checkBox, nullptr, FALSE);
}

LRESULT CALLBACK CheckBoxProc(HWND checkBox, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = KeepState<CheckBoxState>(checkBox, message, lParam);
  if (!state) return DefWindowProcW(checkBox, message, wParam, lParam);

  switch (TrackPointer(checkBox, state->pointer, message, lParam)) {
    case PointerChange::Click:
      SetTicked(checkBox, *state, !state->ticked);
      UpdateWindow(checkBox);  // the new tick shows before the handler runs
      // Last: the handler may close the window and this check box with it.
      if (state->row.handler) state->row.handler();
      return 0;
    case PointerChange::Redraw:
      InvalidateRect(checkBox, nullptr, FALSE);
      break;
    case PointerChange::None:
      break;
  }
  switch (message) {
    case BM_GETCHECK:
      return state->ticked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      SetTicked(checkBox, *state, wParam == BST_CHECKED);
      return 0;
  }
  LRESULT result;
  auto draw = [&](const Canvas& canvas) { DrawCheckBox(checkBox, *state, canvas); };
  if (HandleControlMessage(checkBox, *state, message, wParam, lParam, draw, &result)) return result;
  return DefWindowProcW(checkBox, message, wParam, lParam);
}

}  // namespace

bool RegisterCheckBoxClass() { return RegisterKitClass(kCheckBoxClass, CheckBoxProc); }

HWND CreateCheckBox(HWND parent, const ControlRow& row, int id) {
  return CreateKitWindow(kCheckBoxClass, parent, row, id, 0, std::make_unique<CheckBoxState>(row));
}
