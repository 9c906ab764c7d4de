// The window frame: paints a whole top-level window (its background picture
// stretched over it, or the built-in background 100), draws the caption
// buttons at its top-right corner and acts on them, drags the window by its
// background and resizes it by its edges.
#include <windowsx.h>

#include <vector>

#include "images.h"
#include "kinds.h"
#include "kit.h"
#include "paint.h"
#include "skin.h"

namespace {

constexpr wchar_t kFrameProperty[] = L"VantrelkitFrame";
constexpr int kResizeBorder = 5;  // the edge that resizes
constexpr int kResizeCorner = 12;  // how far along an edge a corner reaches
constexpr FrameLook kPlainFrame{nullptr, 100, {}, true, false};

enum CaptionButtonState { kNormal, kHot, kPressed };

// The first paint shows the normal states; the others are decoded when the
// mouse or a maximised window first needs them.
struct CaptionButtonPictures {
  CaptionButtonKind kind;
  LazyPicture states[3];
  LazyPicture restoreStates[3];  // shown while maximised
};

struct FrameState {
  FrameLook look;
  std::unique_ptr<Picture> background;
  std::unique_ptr<BackBuffer> stretched;  // the background at a client size other than its own
  std::vector<CaptionButtonPictures> buttons;
  int hotButton = -1;
  int pressedButton = -1;
};

FrameState* FrameOf(HWND window) { return static_cast<FrameState*>(GetPropW(window, kFrameProperty)); }

// A light fill, a little deeper at the bottom, inside a thin border.
void DrawBuiltInBackground(Gdiplus::Graphics& graphics, int width, int height) {
  Gdiplus::RectF area(0, 0, static_cast<float>(width), static_cast<float>(height));
  Gdiplus::LinearGradientBrush fill(area, ArgbOf(0xFFF8FBFE), ArgbOf(0xFFE7EFF7), Gdiplus::LinearGradientModeVertical);
  graphics.FillRectangle(&fill, area);
  Gdiplus::Pen border(ArgbOf(0xFF98AFC6), 1);
  graphics.DrawRectangle(&border, Gdiplus::RectF(0.5f, 0.5f, width - 1.0f, height - 1.0f));
}

// A picture that has the client's size (the installer's is made so) is shown
// as it is; any other is stretched once per size.
const BackBuffer& BackgroundAt(FrameState& frame, int width, int height) {
  if (frame.background && frame.background->Width() == width && frame.background->Height() == height)
    return frame.background->Frame(0);
  if (!frame.stretched || frame.stretched->Width() != width || frame.stretched->Height() != height) {
    frame.stretched = frame.background ? frame.background->Render(0, width, height) : nullptr;
    // Straight lines only: no smoothing needed.
    auto draw = [&](Gdiplus::Graphics& graphics) { DrawBuiltInBackground(graphics, width, height); };
    if (!frame.stretched) frame.stretched = DrawLayer(width, height, draw, 1);
  }
  return *frame.stretched;
}

const BackBuffer* StatePicture(LazyPicture& picture) {
  const Picture* decoded = picture.Get();
  return decoded ? &decoded->Frame(0) : nullptr;
}

// The buttons' places, left to right, flush with the top and right edges.
std::vector<RECT> CaptionButtonPlaces(HWND window, FrameState& frame) {
  RECT client;
  GetClientRect(window, &client);
  int left = client.right;
  for (CaptionButtonPictures& button : frame.buttons)
    if (const BackBuffer* normal = StatePicture(button.states[kNormal])) left -= normal->Width();
  std::vector<RECT> places;
  for (CaptionButtonPictures& button : frame.buttons) {
    const BackBuffer* picture = StatePicture(button.states[kNormal]);
    int width = picture ? picture->Width() : 0;
    places.push_back({left, 0, left + width, picture ? picture->Height() : 0});
    left += width;
  }
  return places;
}

int CaptionButtonAt(HWND window, FrameState& frame, POINT point) {
  std::vector<RECT> places = CaptionButtonPlaces(window, frame);
  for (size_t index = 0; index < places.size(); ++index)
    if (PtInRect(&places[index], point)) return static_cast<int>(index);
  return -1;
}

void InvalidateCaptionButtons(HWND window, FrameState& frame) {
  for (const RECT& place : CaptionButtonPlaces(window, frame)) InvalidateRect(window, &place, FALSE);
}

const BackBuffer* CaptionButtonPicture(HWND window, FrameState& frame, int index) {
  CaptionButtonPictures& button = frame.buttons[index];
  CaptionButtonState state = kNormal;
  if (frame.pressedButton == index && frame.hotButton == index) {
    state = kPressed;
  } else if (frame.hotButton == index && frame.pressedButton < 0) {
    state = kHot;
  }
  const BackBuffer* restore =
      button.kind == CaptionButtonKind::Maximise && IsZoomed(window) ? StatePicture(button.restoreStates[state]) : nullptr;
  const BackBuffer* picture = restore ? restore : StatePicture(button.states[state]);
  return picture ? picture : StatePicture(button.states[kNormal]);
}

void DrawFrame(HWND window, FrameState& frame, const Canvas& canvas) {
  const BackBuffer& background = BackgroundAt(frame, canvas.Width(), canvas.Height());
  BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), background.Dc(), 0, 0, SRCCOPY);
  std::vector<RECT> places = CaptionButtonPlaces(window, frame);
  for (size_t index = 0; index < places.size(); ++index) {
    if (const BackBuffer* picture = CaptionButtonPicture(window, frame, static_cast<int>(index)))
      DrawPremultiplied(canvas.Dc(), *picture, places[index].left, places[index].top);
  }
}

POINT ClientPointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT HitTest(HWND window, FrameState& frame, LPARAM lParam) {
  POINT point = ClientPointOf(lParam);
  ScreenToClient(window, &point);
  if (CaptionButtonAt(window, frame, point) >= 0 || IsZoomed(window)) return HTCLIENT;
  if (frame.look.resizable) {
    RECT client;
    GetClientRect(window, &client);
    bool left = point.x < kResizeBorder, right = point.x >= client.right - kResizeBorder;
    bool top = point.y < kResizeBorder, bottom = point.y >= client.bottom - kResizeBorder;
    bool nearLeft = point.x < kResizeCorner, nearRight = point.x >= client.right - kResizeCorner;
    bool nearTop = point.y < kResizeCorner, nearBottom = point.y >= client.bottom - kResizeCorner;
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
  }
  return frame.look.dragMoves ? HTCAPTION : HTCLIENT;
}

bool HasCaptionButton(const FrameState& frame, CaptionButtonKind kind) {
  for (const CaptionButtonPictures& button : frame.buttons)
    if (button.kind == kind) return true;
  return false;
}

void ToggleMaximised(HWND window) { ShowWindow(window, IsZoomed(window) ? SW_RESTORE : SW_MAXIMIZE); }

void PressCaptionButton(HWND window, CaptionButtonKind kind) {
  switch (kind) {
    case CaptionButtonKind::Close:
      PostMessageW(window, WM_CLOSE, 0, 0);  // a close request, which the window may refuse
      break;
    case CaptionButtonKind::Minimise:
      ShowWindow(window, SW_MINIMIZE);
      break;
    case CaptionButtonKind::Maximise:
      ToggleMaximised(window);
      break;
  }
}

void SetHotButton(HWND window, FrameState& frame, int hot) {
  if (hot == frame.hotButton) return;
  frame.hotButton = hot;
  if (hot >= 0) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
    TrackMouseEvent(&track);
  }
  InvalidateCaptionButtons(window, frame);
}

// Hover, press and click of the caption buttons. True when the message was
// theirs.
bool TrackCaptionButtons(HWND window, FrameState& frame, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE:
      SetHotButton(window, frame, CaptionButtonAt(window, frame, ClientPointOf(lParam)));
      return frame.hotButton >= 0 || frame.pressedButton >= 0;
    case WM_MOUSELEAVE:
    case WM_NCMOUSEMOVE:  // over the dragging area, outside the client area proper
      if (frame.pressedButton < 0) SetHotButton(window, frame, -1);
      return false;
    case WM_LBUTTONDOWN: {
      int pressed = CaptionButtonAt(window, frame, ClientPointOf(lParam));
      if (pressed < 0) return false;
      frame.pressedButton = pressed;
      SetHotButton(window, frame, pressed);
      SetCapture(window);
      InvalidateCaptionButtons(window, frame);
      return true;
    }
    case WM_LBUTTONUP: {
      if (frame.pressedButton < 0) return false;
      int pressed = frame.pressedButton;
      int released = CaptionButtonAt(window, frame, ClientPointOf(lParam));
      frame.pressedButton = -1;
      ReleaseCapture();
      SetHotButton(window, frame, -1);
      InvalidateCaptionButtons(window, frame);
      if (released == pressed) PressCaptionButton(window, frame.buttons[pressed].kind);
      return true;
    }
    case WM_CAPTURECHANGED:
      if (frame.pressedButton >= 0 && reinterpret_cast<HWND>(lParam) != window) {
        frame.pressedButton = -1;
        InvalidateCaptionButtons(window, frame);
      }
      return false;
  }
  return false;
}

}  // namespace

void AttachFrame(HWND window, const ControlRow& row) {
  auto* frame = new FrameState();
  frame->look = row.frame ? *row.frame : kPlainFrame;
  if (frame->look.background) frame->background = Picture::Decode(*frame->look.background);
  for (const CaptionButton& button : frame->look.captionButtons) {
    CaptionButtonPictures& pictures = frame->buttons.emplace_back();
    pictures.kind = button.kind;
    for (int state = kNormal; state <= kPressed; ++state) {
      pictures.states[state] = LazyPicture(button.states[state]);
      pictures.restoreStates[state] = LazyPicture(button.restoreStates[state]);
    }
    pictures.states[kNormal].Get();  // the first paint's, decoded before the window shows
  }
  SetPropW(window, kFrameProperty, frame);
  // The frame paints round its controls, never over them.
  SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | WS_CLIPCHILDREN);
  InvalidateRect(window, nullptr, FALSE);
}

void DetachFrame(HWND window) {
  delete static_cast<FrameState*>(RemovePropW(window, kFrameProperty));
}

bool HandleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  FrameState* frame = FrameOf(window);
  if (!frame) return false;
  auto draw = [&](const Canvas& canvas) { DrawFrame(window, *frame, canvas); };
  if (HandlePaintMessage(window, message, wParam, draw, result)) return true;
  if (AnswerEditColour(message, wParam, lParam, result)) return true;
  *result = 0;
  switch (message) {
    case WM_NCHITTEST:
      *result = HitTest(window, *frame, lParam);
      return true;
    case WM_NCLBUTTONDBLCLK:
      // A double click on the background maximises only a window that can.
      if (wParam != HTCAPTION) return false;
      if (HasCaptionButton(*frame, CaptionButtonKind::Maximise)) ToggleMaximised(window);
      return true;
    case WM_SIZE:
      // The background stretches: everything over it composes afresh.
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      return false;
  }
  return TrackCaptionButtons(window, *frame, message, lParam);
}
