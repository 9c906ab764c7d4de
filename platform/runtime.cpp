#include "runtime.h"

#include <windows.h>
#include <ole2.h>

#include <algorithm>
#include <vector>

#include "kit/kit.h"
#include "owner_window.h"
#include "startup_times.h"
#include "window_loader.h"
#include "window_messages.h"
#include "work_under_way.h"

namespace {

std::vector<ExitRoutine> gExitRoutines;
DWORD gWindowThreadId = 0;

// A relative path resolves against the installer's folder, and the program
// it starts at the end inherits that folder, wherever it was started from.
void EnterExecutableFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  if (length == 0 || length == MAX_PATH) return;
  std::wstring folder(path, length);
  size_t lastSeparator = folder.rfind(L'\\');
  if (lastSeparator == std::wstring::npos) return;
  folder.resize(lastSeparator);
  if (folder.size() == 2) folder += L'\\';  // "C:" alone would name the drive's current folder
  SetCurrentDirectoryW(folder.c_str());
}

}  // namespace

void InitRuntime() {
  StartupStep step("run time start");
  EnterExecutableFolder();
  {
    StartupStep ole("OLE");
    OleInitialize(nullptr);
  }
  gWindowThreadId = GetCurrentThreadId();
  if (!CreateOwnerWindow()) FatalRuntimeError("无法创建程序的主窗口。");
  if (!StartKit()) FatalRuntimeError("无法初始化界面组件。");
}

bool IsWindowThread() { return GetCurrentThreadId() == gWindowThreadId; }

void RegisterExitRoutine(ExitRoutine routine) {
  if (std::find(gExitRoutines.begin(), gExitRoutines.end(), routine) == gExitRoutines.end())
    gExitRoutines.push_back(routine);
}

bool FinishWorkBeforeExit() {
  StopNewWork();
  if (!IsWorkUnderWay()) return true;
  HideLoadedWindows();
  return WaitForWorkUnderWay();
}

// The reason tells the user why shutdown waits; without one, a process whose
// windows are all hidden is ended by the system a few seconds into the wait.
// It stays for the whole of the clean-up's wait.
void EndProgramAtSessionEnd() {
  StopNewWork();
  if (IsWorkUnderWay()) ShutdownBlockReasonCreate(OwnerWindow(), WideFromGbk("正在写完一个文件").c_str());
  EndProgram(0);
}

void RunCleanup() {
  const bool workFinished = FinishWorkBeforeExit();
  std::vector<ExitRoutine> routines;
  routines.swap(gExitRoutines);
  for (ExitRoutine routine : routines) routine();
  // A write that neither finished nor came back from its cancel is still
  // under way: nothing is taken from under it, the process's end frees all.
  if (!workFinished) return;
  StopKit();
  DestroyOwnerWindow();
  OleUninitialize();
}

void EndProgram(int exitCode) {
  if (!IsWindowThread()) {
    // Work this thread holds cannot finish while it waits here, so the end
    // must not wait for it.
    AbandonWorkUnderWay();
    SendMessageW(OwnerWindow(), WM_END_PROGRAM, static_cast<WPARAM>(exitCode), 0);
    // The window thread ends the process; this thread only waits for it.
    for (;;) Sleep(INFINITE);
  }
  RunCleanup();
  ExitProcess(static_cast<UINT>(exitCode));
}

void FatalRuntimeError(const Text& message) {
  MessageBoxW(nullptr, WideFromGbk(message).c_str(), WideFromGbk("运行时错误").c_str(), MB_OK | MB_ICONERROR);
  gExitRoutines.clear();
  EndProgram(-1);
}
