// Picture boxes: a picture fitted into the box, its proportions kept and
// centred, over the parent's background. An animation steps through its
// frames on a timer while KM_SETANIMATING has it running.
#include <algorithm>
#include <vector>

#include "control_window.h"
#include "images.h"
#include "kinds.h"
#include "kit.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;
// The pictures carry no delays that must be honoured; this is a calm pace.
constexpr UINT kFrameMilliseconds = 100;

struct PictureBoxState : ControlState {
  explicit PictureBoxState(const ControlRow& row)
      : ControlState(row), picture(row.picture ? Picture::Decode(*row.picture) : nullptr) {}
  std::unique_ptr<Picture> picture;
  std::vector<std::unique_ptr<BackBuffer>> frames;  // scaled to fit, made on first use
  SIZE framesSize{};                                // the box size they were made for
  int frame = 0;
  bool animating = false;
};

// The picture's place: as large as fits, proportions kept, centred.
RECT FittedPlace(const Picture& picture, int width, int height) {
  double scale = std::min(static_cast<double>(width) / picture.Width(), static_cast<double>(height) / picture.Height());
  int fittedWidth = std::max(1, static_cast<int>(picture.Width() * scale + 0.5));
  int fittedHeight = std::max(1, static_cast<int>(picture.Height() * scale + 0.5));
  int left = (width - fittedWidth) / 2;
  int top = (height - fittedHeight) / 2;
  return {left, top, left + fittedWidth, top + fittedHeight};
}

const BackBuffer& FrameToShow(PictureBoxState& state, int width, int height) {
  if (state.frames.empty() || state.framesSize.cx != width || state.framesSize.cy != height) {
    state.frames.clear();
    state.frames.resize(state.picture->FrameCount());
    state.framesSize = {width, height};
  }
  std::unique_ptr<BackBuffer>& frame = state.frames[state.frame];
  if (!frame) {
    RECT place = FittedPlace(*state.picture, width, height);
    frame = state.picture->Render(state.frame, place.right - place.left, place.bottom - place.top);
  }
  return *frame;
}

void DrawPictureBox(HWND pictureBox, PictureBoxState& state, BackBuffer& buffer) {
  DrawParentBackground(pictureBox, buffer);
  if (!state.picture) return;
  const BackBuffer& frame = FrameToShow(state, buffer.Width(), buffer.Height());
  RECT place = FittedPlace(*state.picture, buffer.Width(), buffer.Height());
  DrawPremultiplied(buffer.Dc(), frame, place.left, place.top, state.row.look.transparency);
}

// A one-frame picture never runs; stopping shows the first frame again.
void SetAnimating(HWND pictureBox, PictureBoxState& state, bool animating) {
  if (animating && (!state.picture || state.picture->FrameCount() < 2)) return;
  if (animating == state.animating) return;
  state.animating = animating;
  state.frame = 0;
  if (animating) {
    SetTimer(pictureBox, kFrameTimer, kFrameMilliseconds, nullptr);
  } else {
    KillTimer(pictureBox, kFrameTimer);
  }
  InvalidateRect(pictureBox, nullptr, FALSE);
}

void ShowNextFrame(HWND pictureBox, PictureBoxState& state) {
  state.frame = (state.frame + 1) % state.picture->FrameCount();
  InvalidateRect(pictureBox, nullptr, FALSE);
}

LRESULT CALLBACK PictureBoxProc(HWND pictureBox, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = KeepState<PictureBoxState>(pictureBox, message, lParam);
  if (!state) return DefWindowProcW(pictureBox, message, wParam, lParam);
  switch (message) {
    case KM_GETANIMATING:
      return state->animating ? 1 : 0;
    case KM_SETANIMATING:
      SetAnimating(pictureBox, *state, wParam != 0);
      return 0;
    case WM_TIMER:
      if (wParam != kFrameTimer || !state->animating) break;
      ShowNextFrame(pictureBox, *state);
      return 0;
    case WM_DESTROY:
      KillTimer(pictureBox, kFrameTimer);
      break;
  }
  LRESULT result;
  auto draw = [&](BackBuffer& buffer) { DrawPictureBox(pictureBox, *state, buffer); };
  if (HandleControlMessage(pictureBox, *state, message, wParam, lParam, draw, &result)) return result;
  return DefWindowProcW(pictureBox, message, wParam, lParam);
}

}  // namespace

bool RegisterPictureBoxClass() { return RegisterKitClass(kPictureBoxClass, PictureBoxProc); }

HWND CreatePictureBox(HWND parent, const ControlRow& row, int id) {
  return CreateKitWindow(kPictureBoxClass, parent, row, id, 0, std::make_unique<PictureBoxState>(row));
}
