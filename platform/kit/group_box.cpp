// Group boxes: the parent window of their controls (hiding one hides them),
// drawn as a rounded border round a translucent white fill with the caption
// on the top line. The kit's only group-box skin is 113.
#include "control_window.h"
#include "kinds.h"

namespace {

constexpr float kCornerRadius = 6;
constexpr int kCaptionIndent = 12;  // from the left edge to the caption's gap
constexpr int kCaptionGap = 4;      // clear border either side of the caption
constexpr uint32_t kFill = 0x8CFFFFFF;
constexpr uint32_t kBorder = 0xFF9DB4CA;

// Where the caption sits; empty for no caption.
RECT CaptionBox(HWND groupBox, HFONT font, const std::wstring& caption) {
  if (caption.empty()) return {};
  HDC dc = GetDC(groupBox);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
  SelectObject(dc, oldFont);
  ReleaseDC(groupBox, dc);
  return {kCaptionIndent + kCaptionGap, 0, kCaptionIndent + kCaptionGap + extent.cx, extent.cy};
}

// The top border's gap round the caption.
Gdiplus::Rect GapOf(const RECT& caption) {
  return {caption.left - kCaptionGap, 0, caption.right - caption.left + 2 * kCaptionGap, caption.bottom};
}

void DrawFrame(Gdiplus::Graphics& graphics, int width, int height, const RECT& caption) {
  // The border runs through the middle of the caption.
  float top = caption.bottom > 0 ? static_cast<float>(caption.bottom / 2) : 0;
  Gdiplus::GraphicsPath path;
  AddRoundedRect(path, Gdiplus::RectF(0.5f, top + 0.5f, width - 1.0f, height - top - 1.0f), kCornerRadius);
  Gdiplus::SolidBrush fill(ArgbOf(kFill));
  graphics.FillPath(&fill, &path);
  if (caption.right > 0) graphics.ExcludeClip(GapOf(caption));
  Gdiplus::Pen border(ArgbOf(kBorder), 1);
  graphics.DrawPath(&border, &path);
}

void DrawGroupBox(HWND groupBox, ControlState& state, const Canvas& canvas) {
  DrawParentBackground(groupBox, canvas);
  std::wstring caption = WindowTextOf(groupBox);
  RECT captionBox = CaptionBox(groupBox, state.font, caption);
  auto draw = [&](Gdiplus::Graphics& graphics) { DrawFrame(graphics, canvas.Width(), canvas.Height(), captionBox); };
  // Between the corners only the caption's gap in the top border is not
  // plain; a pixel either side keeps its edges' smoothing.
  RECT plain = BetweenCorners(canvas.Width(), canvas.Height(), kCornerRadius);
  RECT gap{};
  if (captionBox.right > 0) {
    Gdiplus::Rect clear = GapOf(captionBox);
    gap = {clear.X - 1, 0, clear.GetRight() + 1, clear.GetBottom()};
  }
  const BackBuffer& skin = state.skins.Layer(0, canvas.Width(), canvas.Height(), draw, plain, gap);
  BlendLayer(canvas, skin, state.row.look.transparency);
  COLORREF colour = IsWindowEnabled(groupBox) ? ColourOf(state.row.look.textColour) : kGreyedText;
  DrawBoxText(canvas.Dc(), caption, captionBox, state.font, colour, DT_LEFT);
}

LRESULT CALLBACK GroupBoxProc(HWND groupBox, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = KeepState<ControlState>(groupBox, message, lParam);
  if (!state) return DefWindowProcW(groupBox, message, wParam, lParam);
  LRESULT result;
  switch (message) {
    case WM_NCHITTEST:
      // Its own area is background: the mouse goes on to the window, which drags.
      return HTTRANSPARENT;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      if (AnswerEditColour(message, wParam, lParam, &result)) return result;
      break;
  }
  auto draw = [&](const Canvas& canvas) { DrawGroupBox(groupBox, *state, canvas); };
  if (HandleControlMessage(groupBox, *state, message, wParam, lParam, draw, &result)) return result;
  return DefWindowProcW(groupBox, message, wParam, lParam);
}

}  // namespace

bool RegisterGroupBoxClass() { return RegisterKitClass(kGroupBoxClass, GroupBoxProc); }

HWND CreateGroupBox(HWND parent, const ControlRow& row, int id) {
  // Its children are painted by themselves, over what it shows behind them.
  return CreateKitWindow(kGroupBoxClass, parent, row, id, WS_CLIPCHILDREN, std::make_unique<ControlState>(row));
}
