#include "window_handover.h"

#include "owner_window.h"
#include "runtime.h"
#include "window_loader.h"
#include "window_messages.h"
#include "work_under_way.h"

namespace {
constexpr LRESULT kOperationRan = 1;
}

bool RunOnWindowThread(const WindowDefinition& window, const std::function<void()>& operation) {
  if (IsWindowThread()) {
    if (!IsWindowLoaded(window)) return false;
    operation();
    return true;
  }
  // Once the program ends the worker touches no window, loaded or not.
  if (IsProgramEnding()) return false;
  // SendMessage waits while the window thread runs the operation; once the
  // owner window is destroyed at the end of the program it fails at once.
  LRESULT answer = SendMessageW(OwnerWindow(), WM_RUN_HANDED_OVER, reinterpret_cast<WPARAM>(&window),
                                reinterpret_cast<LPARAM>(&operation));
  return answer == kOperationRan;
}

LRESULT RunHandedOverOperation(WPARAM window, LPARAM operation) {
  const auto& definition = *reinterpret_cast<const WindowDefinition*>(window);
  if (IsProgramEnding() || !IsWindowLoaded(definition)) return 0;
  (*reinterpret_cast<const std::function<void()>*>(operation))();
  return kOperationRan;
}
