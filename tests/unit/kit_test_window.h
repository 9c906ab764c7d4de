// Kit controls under test live on a real, shown top-level window whose
// procedure offers every message to the kit's frame first, as the loader's
// does. Tests drive them with the messages a person's input produces.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "byte_set.h"
#include "kit/kit.h"

// A byte set laid out in memory as the build lays one out: the counts, then the bytes.
class TestByteSet {
 public:
  explicit TestByteSet(const std::vector<uint8_t>& bytes) : words_(2 + (bytes.size() + 3) / 4) {
    words_[0] = 1;
    words_[1] = static_cast<uint32_t>(bytes.size());
    std::memcpy(words_.data() + 2, bytes.data(), bytes.size());
  }
  const ByteSet* Get() const { return reinterpret_cast<const ByteSet*>(words_.data()); }

 private:
  std::vector<uint32_t> words_;
};

// A one-colour BMP picture, which GDI+ decodes like any other.
inline std::vector<uint8_t> SolidBmp(int width, int height, uint32_t rgb) {
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  info.biSize = sizeof(info);
  info.biWidth = width;
  info.biHeight = height;
  info.biPlanes = 1;
  info.biBitCount = 32;
  std::vector<uint32_t> pixels(width * height, rgb);
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(file) + sizeof(info);
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size() * 4);
  std::vector<uint8_t> bytes(file.bfSize);
  std::memcpy(bytes.data(), &file, sizeof(file));
  std::memcpy(bytes.data() + sizeof(file), &info, sizeof(info));
  std::memcpy(bytes.data() + file.bfOffBits, pixels.data(), pixels.size() * 4);
  return bytes;
}

inline int gCloseRequests = 0;

inline LRESULT CALLBACK KitTestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    ++gCloseRequests;  // counted, not obeyed: the test destroys the window
    return 0;
  }
  if (message == WM_NCDESTROY) DetachFrame(window);
  LRESULT result = 0;
  if (HandleFrameMessage(window, message, wParam, lParam, &result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

class KitWindowTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 400;
  static constexpr int kHeight = 300;

  void SetUp() override {
    // As the run time's OLE does for the window thread: the kit's pictures
    // need COM. Kept for the whole run, as the kit keeps its imaging factory.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    ASSERT_TRUE(StartKit());
    OpenWindow(kPlainFrame);
  }

  void TearDown() override {
    if (window_) DestroyWindow(window_);
    PumpMessages();
  }

  // A shown window at the screen's corner, painted by a frame of `look`.
  void OpenWindow(const FrameLook& look) {
    if (window_) DestroyWindow(window_);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = KitTestWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KitTestWindow";
    RegisterClassW(&windowClass);
    window_ = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, kWidth,
                              kHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    frameRow_ = {"frmTest", ControlKind::WindowFrame, kOnWindow, 0, 0, kWidth, kHeight, nullptr, {}, {}, nullptr};
    frameRow_.frame = &look;
    AttachFrame(window_, frameRow_);
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
    gCloseRequests = 0;
  }

  HWND Create(const ControlRow& row, HWND parent = nullptr) {
    HWND control = CreateKitControl(parent ? parent : window_, row, 100);
    EXPECT_NE(control, nullptr) << row.formName;
    return control;
  }

  // Handles what is queued, as the message loop would.
  static void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  // The left button pressed at `down` and released at `up`, client coordinates.
  static void PressAndRelease(HWND control, POINT down, POINT up) {
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    SendMessageW(control, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(up.x, up.y));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
  }

  static void Click(HWND control) { PressAndRelease(control, {5, 5}, {6, 6}); }

  static constexpr FrameLook kPlainFrame{nullptr, 100, {}, true, false};
  HWND window_ = nullptr;
  ControlRow frameRow_{};
};
