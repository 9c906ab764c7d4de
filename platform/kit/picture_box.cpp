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

// The picture is decoded when the box first shows or animates it, so a box
// that starts hidden (the busy page's) costs its window nothing at start-up.
// Its frames are then fitted to the box all at once and the decoded picture
// is let go: a running animation holds only what it shows.
struct PictureBoxState : ControlState {
  explicit PictureBoxState(const ControlRow& row) : ControlState(row), picture(row.picture) {}
  LazyPicture picture;
  std::vector<std::unique_ptr<BackBuffer>> frames;  // fitted to the box
  SIZE framesSize{};                                // the box size they were made for
  RECT framesPlace{};                               // where they go in the box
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

// The frames for a box of that size; false when there is no picture.
bool FitFrames(PictureBoxState& state, int width, int height) {
  if (!state.frames.empty() && state.framesSize.cx == width && state.framesSize.cy == height) return true;
  const Picture* picture = state.picture.Get();
  if (!picture) return false;
  RECT place = FittedPlace(*picture, width, height);
  state.frames.clear();
  for (int frame = 0; frame < picture->FrameCount(); ++frame)
    state.frames.push_back(picture->Render(frame, place.right - place.left, place.bottom - place.top));
  state.framesSize = {width, height};
  state.framesPlace = place;
  state.picture.Release();
  return true;
}

bool FitFramesToBox(HWND pictureBox, PictureBoxState& state) {
  SIZE size = ClientSize(pictureBox);
  return FitFrames(state, size.cx, size.cy);
}

void DrawPictureBox(HWND pictureBox, PictureBoxState& state, const Canvas& canvas) {
  DrawParentBackground(pictureBox, canvas);
  if (!FitFrames(state, canvas.Width(), canvas.Height())) return;
  DrawPremultiplied(canvas.Dc(), *state.frames[state.frame], state.framesPlace.left, state.framesPlace.top,
                    state.row.look.transparency);
}

// A one-frame picture never runs; stopping shows the first frame again.
void SetAnimating(HWND pictureBox, PictureBoxState& state, bool animating) {
  if (animating && (!FitFramesToBox(pictureBox, state) || state.frames.size() < 2)) return;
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
  state.frame = (state.frame + 1) % static_cast<int>(state.frames.size());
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
  auto draw = [&](const Canvas& canvas) { DrawPictureBox(pictureBox, *state, canvas); };
  if (HandleControlMessage(pictureBox, *state, message, wParam, lParam, draw, &result)) return result;
  return DefWindowProcW(pictureBox, message, wParam, lParam);
}

}  // namespace

bool RegisterPictureBoxClass() { return RegisterKitClass(kPictureBoxClass, PictureBoxProc); }

HWND CreatePictureBox(HWND parent, const ControlRow& row, int id) {
  return CreateKitWindow(kPictureBoxClass, parent, row, id, 0, std::make_unique<PictureBoxState>(row));
}
