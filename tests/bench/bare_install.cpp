// The install phase with nothing else in it, which the benchmark times beside
// the installer's: the installer's own log lines appended one at a time to a
// plain system edit box of the log box's place, size and font, each painted
// before the next; the payload steps' writes, folders and link, and the four
// shortcuts, between the lines the installer puts round them; all from a
// worker thread with a COM apartment of its own, handing each line to the
// window thread.
//
// Usage: bare_install <folder> <file of the log lines, UTF-16>
// It starts when its window is sent kStartMessage. The edit box (control 1)
// holds text from the first line on; the done button (control 2) shows once
// everything is in.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "bare_install.h"
#include "file_ops.h"
#include "kit/fonts.h"
#include "payload_catalogue.h"
#include "shell_link.h"
#include "threads.h"

namespace {

constexpr UINT kAppendMessage = WM_APP + 1;  // lParam: the line
constexpr UINT kDoneMessage = WM_APP + 2;
constexpr int kShortcuts = 4;  // desktop, Start menu and two in Quick Launch

HWND gWindow = nullptr;
HWND gLog = nullptr;
HWND gDone = nullptr;
Text gFolder;
std::vector<std::wstring> gLines;

// The lines as the installer's log box held them, each with its CR LF.
std::vector<std::wstring> SplitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find(L"\r\n", start);
    end = end == std::wstring::npos ? text.size() : end + 2;
    lines.push_back(text.substr(start, end - start));
    start = end;
  }
  return lines;
}

std::wstring ReadLinesFile(const wchar_t* path) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::wstring text(GetFileSize(file, nullptr) / sizeof(wchar_t), L'\0');
  DWORD got = 0;
  ReadFile(file, text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &got, nullptr);
  CloseHandle(file);
  text.resize(got / sizeof(wchar_t));
  return text;
}

// On the window thread: the line goes in at the end and is painted at once.
void AppendOnWindowThread(const wchar_t* line) {
  int length = GetWindowTextLengthW(gLog);
  SendMessageW(gLog, EM_SETSEL, length, length);
  SendMessageW(gLog, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line));
  UpdateWindow(gLog);
}

void Append(size_t line) { SendMessageW(gWindow, kAppendMessage, 0, reinterpret_cast<LPARAM>(gLines[line].c_str())); }

void RunStep(const PayloadStep& step) {
  Text target = gFolder + step.target;
  switch (step.kind) {
    case StepKind::File:
      WriteBytesToFile(target, *step.bytes);
      break;
    case StepKind::Folder:
      CreateFolder(target);
      break;
    case StepKind::Link:
      CreateShortcut(target, step.linkTarget);
      break;
  }
}

// The installer's order: two opening lines, a line before and after each
// step, and the shortcuts between the last two.
void RunBareInstall() {
  ComApartment com;
  CreateFolder(gFolder);
  Append(0);
  Append(1);
  size_t line = 2;
  for (const PayloadStep& step : PayloadCatalogue) {
    Append(line++);
    RunStep(step);
    Append(line++);
  }
  Append(line++);
  for (int shortcut = 1; shortcut <= kShortcuts; ++shortcut)
    CreateShortcut(gFolder + "shortcut " + std::to_string(shortcut), gFolder + "Vantrelkit.exe");
  Append(line++);
  PostMessageW(gWindow, kDoneMessage, 0, 0);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kBareInstallStartMessage:
      StartThread(RunBareInstall);
      return 0;
    case kAppendMessage:
      AppendOnWindowThread(reinterpret_cast<const wchar_t*>(lParam));
      return 0;
    case kDoneMessage:
      ShowWindow(gDone, SW_SHOW);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void CreateBareWindow(HINSTANCE instance) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kBareInstallClass;
  RegisterClassW(&windowClass);
  gWindow = CreateWindowExW(0, kBareInstallClass, L"bare install", WS_POPUP,
                            (GetSystemMetrics(SM_CXSCREEN) - 570) / 2, (GetSystemMetrics(SM_CYSCREEN) - 380) / 2, 570,
                            380, nullptr, nullptr, instance, nullptr);
  // The installer's log box: place, size and font.
  gLog = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 56, 208,
                         456, 104, gWindow, reinterpret_cast<HMENU>(kBareLogBoxId), instance, nullptr);
  SendMessageW(gLog, WM_SETFONT, reinterpret_cast<WPARAM>(KitFont(kKitDefaultFont)), FALSE);
  gDone = CreateWindowExW(0, L"BUTTON", L"done", WS_CHILD | BS_PUSHBUTTON, 87, 320, 168, 40, gWindow,
                          reinterpret_cast<HMENU>(kBareDoneButtonId), instance, nullptr);
  // Shown once whole: the benchmark looks for its controls as soon as it shows.
  ShowWindow(gWindow, SW_SHOW);
  UpdateWindow(gWindow);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count != 3) return 2;
  gFolder = GbkFromWide(arguments[1]) + "\\";
  gLines = SplitLines(ReadLinesFile(arguments[2]));
  // Two opening lines, two for each step, two round the shortcuts.
  if (gLines.size() != 2 + 2 * PayloadCatalogue.size() + 2) return 3;
  CreateBareWindow(instance);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
