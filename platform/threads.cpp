#include "threads.h"

#include <windows.h>
#include <objbase.h>

#include "window_handover.h"
#include "window_loader.h"

namespace {

DWORD WINAPI ThreadEntry(void* parameter) {
  try {
    reinterpret_cast<ThreadRoutine>(parameter)();
  } catch (const WindowGone&) {
    // The window the routine worked on is gone: the program is ending.
  }
  return 0;
}

}  // namespace

bool StartThread(ThreadRoutine routine) {
  HANDLE thread = CreateThread(nullptr, 0, ThreadEntry, reinterpret_cast<void*>(routine), 0, nullptr);
  if (!thread) return false;
  CloseHandle(thread);
  return true;
}

void DelayProcessingEvents(int milliseconds) {
  if (milliseconds <= 0) return;
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // it stays for the message loop
        return;
      }
      DispatchWithKeyboardHandling(message);
    }
    ULONGLONG elapsed = GetTickCount64() - start;
    if (elapsed > static_cast<ULONGLONG>(milliseconds)) return;
    // Sleep until the next event or the end of the wait instead of spinning.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(milliseconds - elapsed) + 1, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

ComApartment::ComApartment() : initialised_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  if (initialised_) CoUninitialize();
}
