// Push buttons: a light rounded face, lighter under the mouse, darker while
// pressed, grey when disabled. The kit's only button skin is 101.
#include "control_window.h"
#include "kinds.h"
#include "pointer.h"

namespace {

struct ButtonState : ControlState {
  using ControlState::ControlState;
  PointerState pointer;
};

struct ButtonFace {
  uint32_t top, bottom, border;
  bool highlight;  // a faint white line just inside the border: a raised face
};

enum FaceIndex { kNormal, kHot, kPressed, kDisabled };
constexpr ButtonFace kFaces[] = {
    {0xFFFFFFFF, 0xFFE6EDF5, 0xFF9FB1C5, true},
    {0xFFFFFFFF, 0xFFEEF5FC, 0xFF5B9BD5, true},
    {0xFFD6E2EE, 0xFFE4ECF4, 0xFF4A86C0, false},
    {0xFFF2F4F6, 0xFFF2F4F6, 0xFFCDD3DA, false},
};
static_assert(std::size(kFaces) <= SkinCache::kVariants);
constexpr float kCornerRadius = 4;

FaceIndex FaceOf(HWND button, const PointerState& pointer) {
  if (!IsWindowEnabled(button)) return kDisabled;
  if (LooksPressed(pointer)) return kPressed;
  return pointer.hot ? kHot : kNormal;
}

void DrawFace(Gdiplus::Graphics& graphics, const ButtonFace& face, int width, int height) {
  Gdiplus::RectF outline(0.5f, 0.5f, width - 1.0f, height - 1.0f);
  Gdiplus::GraphicsPath path;
  AddRoundedRect(path, outline, kCornerRadius);
  Gdiplus::LinearGradientBrush fill(Gdiplus::RectF(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                    ArgbOf(face.top), ArgbOf(face.bottom), Gdiplus::LinearGradientModeVertical);
  graphics.FillPath(&fill, &path);
  if (face.highlight) {
    Gdiplus::GraphicsPath inner;
    AddRoundedRect(inner, Gdiplus::RectF(1.5f, 1.5f, width - 3.0f, height - 3.0f), kCornerRadius - 1);
    Gdiplus::Pen highlight(ArgbOf(0xB0FFFFFF), 1);
    graphics.DrawPath(&highlight, &inner);
  }
  Gdiplus::Pen border(ArgbOf(face.border), 1);
  graphics.DrawPath(&border, &path);
}

void DrawButton(HWND button, ButtonState& state, const Canvas& canvas) {
  DrawParentBackground(button, canvas);
  FaceIndex face = FaceOf(button, state.pointer);
  auto draw = [&](Gdiplus::Graphics& graphics) { DrawFace(graphics, kFaces[face], canvas.Width(), canvas.Height()); };
  const BackBuffer& skin = state.skins.Layer(face, canvas.Width(), canvas.Height(), draw,
                                             BetweenCorners(canvas.Width(), canvas.Height(), kCornerRadius));
  BlendLayer(canvas, skin, state.row.look.transparency);
  RECT box = canvas.Bounds();
  if (LooksPressed(state.pointer)) OffsetRect(&box, 0, 1);  // the caption sinks with the face
  COLORREF colour = IsWindowEnabled(button) ? ColourOf(state.row.look.textColour) : kGreyedText;
  DrawBoxText(canvas.Dc(), WindowTextOf(button), box, state.font, colour, DT_CENTER);
}

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = KeepState<ButtonState>(button, message, lParam);
  if (!state) return DefWindowProcW(button, message, wParam, lParam);

  switch (TrackPointer(button, state->pointer, message, lParam)) {
    case PointerChange::Click:
      InvalidateRect(button, nullptr, FALSE);
      // Last: the handler may close the window and this button with it.
      if (state->row.handler) state->row.handler();
      return 0;
    case PointerChange::Redraw:
      InvalidateRect(button, nullptr, FALSE);
      break;
    case PointerChange::None:
      break;
  }
  LRESULT result;
  auto draw = [&](const Canvas& canvas) { DrawButton(button, *state, canvas); };
  if (HandleControlMessage(button, *state, message, wParam, lParam, draw, &result)) return result;
  return DefWindowProcW(button, message, wParam, lParam);
}

}  // namespace

bool RegisterButtonClass() { return RegisterKitClass(kButtonClass, ButtonProc); }

HWND CreateButton(HWND parent, const ControlRow& row, int id) {
  return CreateKitWindow(kButtonClass, parent, row, id, 0, std::make_unique<ButtonState>(row));
}
