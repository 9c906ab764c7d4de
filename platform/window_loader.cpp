/*
 * Creates windows from their definitions, keeps a list of the loaded ones, and runs the message
 * loops that serve them. CreateLoadedWindow checks a definition, creates a hidden popup and then
 * each control row in order, recording one HWND per row. LoadStartupWindow and LoadWindow then run
 * the created handler and show the window only if that handler left it loaded. Destruction always
 * ends in LoadedWindowProc's WM_NCDESTROY, which drops the record; once the list empties after
 * RunMessageLoop has begun, a quit message ends the loop.
 */
#include "window_loader.h"

#include <algorithm>
#include <list>
#include <vector>

#include "kit/kit.h"
#include "owner_window.h"
#include "runtime.h"
#include "startup_times.h"
#include "text.h"
#include "window_messages.h"

namespace {

constexpr wchar_t kWindowClass[] = L"VantrelkitWindow";

struct LoadedWindow {
  const WindowDefinition* definition;
  HWND handle;
  std::vector<HWND> controls;  // by row; the frame row is the window itself
  ShowState storedShowState;
  bool dialogMode;
  DisabledWindows disabledWhileUp;  // dialogs only
};

// Loaded windows, touched on the window thread only. A list keeps the
// records in place while handlers run on them.
std::list<LoadedWindow> gLoadedWindows;
// Set by RunMessageLoop; until then an empty list posts no quit, and RunMessageLoop returns at
// once if nothing is loaded when it starts.
bool gLoopEntered = false;

// Matches by address; CreateLoadedWindow refuses a definition already present, so at most one
// record matches.
LoadedWindow* FindLoaded(const WindowDefinition& window) {
  for (LoadedWindow& loaded : gLoadedWindows)
    if (loaded.definition == &window) return &loaded;
  return nullptr;
}

LoadedWindow* FindLoaded(HWND handle) {
  for (LoadedWindow& loaded : gLoadedWindows)
    if (loaded.handle == handle) return &loaded;
  return nullptr;
}

// Integer halves of the leftover space: an 800 by 600 window on a 1920 by 1080 screen goes to
// (560, 240). A window wider or taller than the screen gets a negative coordinate.
POINT CentredOnPrimaryScreen(int width, int height) {
  return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

void DestroyLoadedWindow(HWND handle) {
  // A dialog gives the windows back before it goes, so that activation
  // returns to them and not to another program.
  if (LoadedWindow* loaded = FindLoaded(handle); loaded && loaded->dialogMode) GiveBackWindows(loaded->disabledWhileUp);
  // DestroyWindow delivers WM_NCDESTROY before returning, which removes the record, so no pointer
  // to it may be used after this call.
  DestroyWindow(handle);
}

void ForgetLoadedWindow(HWND handle) {
  gLoadedWindows.remove_if([handle](const LoadedWindow& loaded) { return loaded.handle == handle; });
  // A window destroyed before the loop starts, such as during a failed load, empties the list
  // without queueing a quit that would end the main loop early.
  if (gLoadedWindows.empty() && gLoopEntered) PostQuitMessage(0);
}

// A close request: the window's can-close handler may refuse it.
void HandleCloseRequest(HWND handle) {
  LoadedWindow* loaded = FindLoaded(handle);
  if (!loaded) return;
  CanCloseHandler canClose = loaded->definition->settings.canClose;
  if (canClose && !canClose()) return;
  // The record is looked up again inside DestroyLoadedWindow, because the handler may already have
  // destroyed this window.
  DestroyLoadedWindow(handle);
}

LRESULT CALLBACK LoadedWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Not passed on to DefWindowProc, which would destroy the window without asking the can-close
    // handler.
    case WM_CLOSE:
      HandleCloseRequest(handle);
      return 0;
    // Asks the same handler when the session ends: a false answer vetoes the end, no handler lets
    // it go ahead. The window is not destroyed here.
    case WM_QUERYENDSESSION: {
      LoadedWindow* loaded = FindLoaded(handle);
      CanCloseHandler canClose = loaded ? loaded->definition->settings.canClose : nullptr;
      return !canClose || canClose();
    }
    // Arrives through the queue from DestroyWindowUnit, so the handler that asked has already
    // returned when the window goes.
    case WM_DESTROY_UNIT:
      DestroyLoadedWindow(handle);
      return 0;
    // The last message a window receives: the frame is detached and the record dropped, then the
    // message still reaches the frame hook and DefWindowProc.
    case WM_NCDESTROY:
      DetachFrame(handle);
      ForgetLoadedWindow(handle);
      break;
  }
  LRESULT result = 0;
  if (HandleFrameMessage(handle, message, wParam, lParam, &result)) return result;
  return DefWindowProcW(handle, message, wParam, lParam);
}

void RegisterWindowClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = LoadedWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
  windowClass.lpszClassName = kWindowClass;
  // Stays false when registration fails, so the next load tries again; CreateWindowExW then fails
  // and the load returns null.
  registered = RegisterClassW(&windowClass) != 0;
}

// A definition is sound when it has one frame and every parent is a group
// box listed before its children.
bool IsSoundDefinition(const WindowDefinition& window) {
  int frames = 0;
  for (size_t row = 0; row < window.controls.size(); ++row) {
    const ControlRow& control = window.controls[row];
    if (control.kind == ControlKind::WindowFrame) ++frames;
    if (control.parent == kOnWindow) continue;
    // Rows [frame, group box, button with parent 1] pass; a parent of 2 given in row 1 fails
    // because it must come earlier, and any negative parent other than kOnWindow fails too.
    if (control.parent < 0 || static_cast<size_t>(control.parent) >= row) return false;
    if (window.controls[control.parent].kind != ControlKind::GroupBox) return false;
  }
  return frames == 1;
}

// Creates the window hidden, placed by its stored show state, with its
// controls in their starting states.
LoadedWindow* CreateLoadedWindow(const WindowDefinition& window, bool dialogMode) {
  // A definition already loaded is refused, keeping one window per definition.
  if (FindLoaded(window) || !IsSoundDefinition(window)) return nullptr;
  RegisterWindowClass();
  const WindowSettings& settings = window.settings;

  // The frame paints the caption; the system title bar is left out.
  DWORD style = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU;
  if (settings.minimiseBox) style |= WS_MINIMIZEBOX;
  if (settings.maximiseBox) style |= WS_MAXIMIZEBOX;
  // Owned windows get no taskbar button; an unowned one is given one with WS_EX_APPWINDOW. Dialogs
  // are always owned by the hidden owner window.
  bool owned = dialogMode || !settings.showInTaskbar;
  POINT place{settings.storedLeft, settings.storedTop};
  // Centred ignores the stored coordinates and centres the definition's size; every other state
  // starts at the stored place.
  if (settings.showState == ShowState::Centred) place = CentredOnPrimaryScreen(settings.width, settings.height);

  HWND handle;
  {
    StartupStep step("window");
    handle = CreateWindowExW(owned ? 0 : WS_EX_APPWINDOW, kWindowClass, WideFromGbk(settings.title).c_str(), style,
                             place.x, place.y, settings.width, settings.height, owned ? OwnerWindow() : nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  if (!handle) return nullptr;

  // Added before any control is created, so from here on the window counts as loaded.
  LoadedWindow& loaded = gLoadedWindows.emplace_back();
  loaded.definition = &window;
  loaded.handle = handle;
  loaded.storedShowState = settings.showState;
  loaded.dialogMode = dialogMode;
  for (size_t row = 0; row < window.controls.size(); ++row) {
    const ControlRow& control = window.controls[row];
    // Rows are numbered from 1 here and for CreateKitControl, while controls is indexed from 0.
    StartupStep step("control", static_cast<long>(row) + 1);
    if (control.kind == ControlKind::WindowFrame) {
      // The frame is not a child window: it hooks the top-level window, and its entry is the
      // window's own handle, so row numbers and indices stay aligned.
      AttachFrame(handle, control);
      loaded.controls.push_back(handle);
      continue;
    }
    // The parent's entry already exists, since IsSoundDefinition requires every parent to be an
    // earlier group box row.
    HWND parent = control.parent == kOnWindow ? handle : loaded.controls[control.parent];
    HWND created = CreateKitControl(parent, control, static_cast<int>(row) + 1);
    if (!created) {
      // DestroyWindow reaches WM_NCDESTROY, which removes the record just added and detaches the
      // frame, so a failed load leaves nothing behind.
      DestroyWindow(handle);
      return nullptr;
    }
    loaded.controls.push_back(created);
  }
  return &loaded;
}

void ShowLoadedWindow(LoadedWindow& loaded) {
  // Normal and Centred were placed at creation; only they also take the foreground, while
  // minimised and maximised windows are shown without it.
  switch (loaded.storedShowState) {
    case ShowState::Maximised:
      ShowWindow(loaded.handle, SW_SHOWMAXIMIZED);
      break;
    case ShowState::Minimised:
      ShowWindow(loaded.handle, SW_SHOWMINIMIZED);
      break;
    default:
      ShowWindow(loaded.handle, SW_SHOW);
      SetForegroundWindow(loaded.handle);
  }
  // Paints at once instead of waiting for WM_PAINT to come through the queue.
  UpdateWindow(loaded.handle);
}

}  // namespace

void LoadStartupWindow(const WindowDefinition& window) {
  LoadedWindow* loaded = CreateLoadedWindow(window, false);
  if (!loaded) FatalRuntimeError("无法载入程序窗口。");
  // The first window's title is the program's name.
  SetOwnerWindowTitle(window.settings.title);
  if (window.settings.created) {
    StartupStep step("created event");
    window.settings.created();
  }
  // Looked up again because the created handler may have destroyed the window; then it is not
  // shown.
  if ((loaded = FindLoaded(window))) {
    StartupStep step("show");
    ShowLoadedWindow(*loaded);
  }
}

bool LoadWindow(const WindowDefinition& window, bool dialogMode) {
  LoadedWindow* loaded = CreateLoadedWindow(window, dialogMode);
  if (!loaded) return false;
  // Done before the created handler runs and before the window shows, so the other windows cannot
  // be used while the dialog is up; DestroyLoadedWindow gives them back.
  if (dialogMode) loaded->disabledWhileUp = DisableLoadedWindows(loaded->handle);
  if (window.settings.created) window.settings.created();
  // True even when the handler destroyed the window: the load itself succeeded.
  if (!(loaded = FindLoaded(window))) return true;
  ShowLoadedWindow(*loaded);
  if (!dialogMode) return true;

  // The handle is copied because the record is gone once the dialog is destroyed.
  HWND dialog = loaded->handle;
  MSG message;
  // The nested loop dispatches messages for every window, not only the dialog, until the dialog no
  // longer exists.
  while (IsWindow(dialog)) {
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      // GetMessageW took the quit out of the queue, so it is posted again for RunMessageLoop to
      // see.
      PostQuitMessage(static_cast<int>(message.wParam));  // leave the quit for the main loop
      break;
    }
    DispatchWithKeyboardHandling(message);
  }
  return true;
}

void DestroyWindowUnit(const WindowDefinition& window) {
  // Nothing is posted for a definition that is not loaded.
  if (HWND handle = WindowHandle(window)) PostMessageW(handle, WM_DESTROY_UNIT, 0, 0);
}

void HideLoadedWindows() {
  for (LoadedWindow& loaded : gLoadedWindows) ShowWindow(loaded.handle, SW_HIDE);
}

void DispatchWithKeyboardHandling(MSG& message) {
  // Esc on any control is judged by its top-level window. A disabled window, such as one behind a
  // dialog, ignores it. The posted WM_CLOSE still goes through the can-close handler, and the key
  // itself is not dispatched.
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    LoadedWindow* loaded = root ? FindLoaded(root) : nullptr;
    if (loaded && loaded->definition->settings.escCloses && IsWindowEnabled(root)) {
      PostMessageW(root, WM_CLOSE, 0, 0);
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void RunMessageLoop() {
  gLoopEntered = true;
  // With nothing loaded no destruction would ever post a quit, so GetMessageW would wait forever.
  if (gLoadedWindows.empty()) return;
  MSG message;
  // The first time nothing waits, not even a paint, the first window is drawn.
  while (IsRecordingStartupTimes() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // A quit seen while draining ends the program without entering the main loop.
    if (message.message == WM_QUIT) return;
    DispatchWithKeyboardHandling(message);
  }
  FinishStartupTimes();
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchWithKeyboardHandling(message);
}

DisabledWindows DisableLoadedWindows(HWND except) {
  // Foreground and active windows are read before any window is disabled, so they name the windows
  // as the user last had them.
  DisabledWindows windows{{}, GetForegroundWindow(), GetActiveWindow()};
  for (LoadedWindow& other : gLoadedWindows) {
    if (other.handle == except) continue;
    // Recording the earlier state lets a window already disabled by an outer dialog stay disabled
    // when a nested dialog gives it back.
    windows.enabledBefore.emplace_back(other.handle, IsWindowEnabled(other.handle) != FALSE);
    EnableWindow(other.handle, FALSE);
  }
  return windows;
}

void GiveBackWindows(DisabledWindows& windows) {
  for (auto [handle, wasEnabled] : windows.enabledBefore)
    if (IsWindow(handle)) EnableWindow(handle, wasEnabled);
  if (windows.foregroundBefore && IsWindow(windows.foregroundBefore)) SetForegroundWindow(windows.foregroundBefore);
  if (windows.activeBefore && IsWindow(windows.activeBefore)) SetActiveWindow(windows.activeBefore);
  // Cleared so a second give-back with the same record does nothing.
  windows = {};
}

bool IsWindowLoaded(const WindowDefinition& window) { return FindLoaded(window) != nullptr; }

HWND WindowHandle(const WindowDefinition& window) {
  LoadedWindow* loaded = FindLoaded(window);
  return loaded ? loaded->handle : nullptr;
}

HWND ControlHandle(const WindowDefinition& window, int control) {
  LoadedWindow* loaded = FindLoaded(window);
  // kWindowItself is negative and yields null here; OnUnit asks WindowHandle for it instead.
  if (!loaded || control < 0 || static_cast<size_t>(control) >= loaded->controls.size()) return nullptr;
  return loaded->controls[control];
}

ShowState StoredShowState(const WindowDefinition& window) {
  LoadedWindow* loaded = FindLoaded(window);
  // A definition that is not loaded answers with the state it would start in.
  return loaded ? loaded->storedShowState : window.settings.showState;
}

// A window not shown yet only keeps the state for its first showing.
void SetShowState(const WindowDefinition& window, ShowState state) {
  LoadedWindow* loaded = FindLoaded(window);
  if (!loaded) return;
  loaded->storedShowState = state;
  // A window hidden after it was shown also keeps the new state only in its record.
  if (!IsWindowVisible(loaded->handle)) return;
  switch (state) {
    case ShowState::Normal:
      ShowWindow(loaded->handle, SW_SHOWNORMAL);
      SetForegroundWindow(loaded->handle);
      break;
    case ShowState::Centred: {
      // Restored first, so the size measured is the normal one, not the minimised or maximised
      // size; the window keeps that size and z-order while moving.
      ShowWindow(loaded->handle, SW_RESTORE);
      RECT bounds;
      GetWindowRect(loaded->handle, &bounds);
      POINT place = CentredOnPrimaryScreen(bounds.right - bounds.left, bounds.bottom - bounds.top);
      SetWindowPos(loaded->handle, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      break;
    }
    case ShowState::Minimised:
      ShowWindow(loaded->handle, SW_MINIMIZE);
      break;
    case ShowState::Maximised:
      ShowWindow(loaded->handle, SW_MAXIMIZE);
      break;
  }
}
