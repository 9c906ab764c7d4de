// The shipped image's build (optimised for size across its objects, without
// run-time type information, on the system's thread model, stripped) must
// still stop a worker by WindowGone: a worker writing to a window that is gone
// unwinds to the end of its thread, running its destructors on the way, and
// goes no further. The exit code is 0 when it did; a broken unwinder aborts.
#include <windows.h>

#include <atomic>

#include "runtime.h"
#include "threads.h"
#include "unit_property.h"
#include "window_loader.h"

namespace {

constexpr FrameLook kPlainFrame{nullptr, 100, {}, true, false};
constexpr ControlRow kRows[] = {
    {"frame", ControlKind::WindowFrame, kOnWindow, 0, 0, 48, 48, nullptr, {}, {}, nullptr, &kPlainFrame},
    {"log", ControlKind::EditBox, kOnWindow, 10, 10, 200, 60, "", {}, {}, nullptr},
};
const WindowDefinition kWindow{
    {.title = "", .width = 240, .height = 100, .storedLeft = 0, .storedTop = 0, .showState = ShowState::Centred,
     .minimiseBox = false, .maximiseBox = false, .escCloses = false, .showInTaskbar = false, .created = nullptr,
     .canClose = nullptr},
    kRows,
};
constexpr Unit kLog{&kWindow, 1};

std::atomic<bool> gUnwound{false};
std::atomic<bool> gWentOn{false};

void WriteToTheGoneWindow() {
  struct MarkUnwound {
    ~MarkUnwound() { gUnwound = true; }
  } mark;
  WriteUnitProperty(kLog, TextProperty::Content, "-");
  gWentOn = true;
}

}  // namespace

int main() {
  InitRuntime();
  if (!LoadWindow(kWindow, false)) return 2;
  DestroyWindow(WindowHandle(kWindow));
  if (!StartThread(WriteToTheGoneWindow)) return 2;
  for (int wait = 0; wait < 1000 && !gUnwound; ++wait) DelayProcessingEvents(10);
  return gUnwound && !gWentOn ? 0 : 1;
}
