// Edit boxes refuse typing but keep the context menu's commands, and show
// the vertical scroll bar only while the lines do not fit.
#include <string>

#include "kit_test_window.h"

namespace {

constexpr ControlRow kEditBox{"txtTest", ControlKind::EditBox, kOnWindow, 10, 10, 300, 120, nullptr,
                              {kKitDefaultFont, {0, 0, 0}, 200, 103}, {}, nullptr};

std::wstring TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

void PutOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

std::wstring ClipboardText(HWND owner) {
  std::wstring text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(memory));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return text;
}

// Holds modifier keys down in the thread's keyboard state, as GetKeyState reads it.
class HeldKeys {
 public:
  explicit HeldKeys(std::initializer_list<int> keys) {
    GetKeyboardState(saved_);
    BYTE held[256];
    std::memcpy(held, saved_, sizeof(held));
    for (int key : keys) held[key] = 0x80;
    SetKeyboardState(held);
  }
  ~HeldKeys() { SetKeyboardState(saved_); }

 private:
  BYTE saved_[256];
};

class KitEditBoxTest : public KitWindowTest {
 protected:
  void SetUp() override {
    KitWindowTest::SetUp();
    edit_ = Create(kEditBox);
    SetFocus(edit_);
  }

  bool ShowsScrollBar() const { return (GetWindowLongW(edit_, GWL_STYLE) & WS_VSCROLL) != 0; }

  HWND edit_ = nullptr;
};

struct KeyCase {
  const char* name;
  UINT message;
  WPARAM key;
  int heldKey;  // 0 for none
  LPARAM keyData;
};

constexpr LPARAM kAltDown = 1 << 29;

TEST_F(KitEditBoxTest, TypingChangesNothing) {
  const KeyCase cases[] = {
      {"a letter", WM_CHAR, 'a', 0, 0},
      {"a Chinese character", WM_CHAR, 0x4E2D, 0, 0},
      {"an IME character", WM_IME_CHAR, 0x4E2D, 0, 0},
      {"Enter", WM_CHAR, '\r', 0, 0},
      {"Tab", WM_CHAR, '\t', 0, 0},
      {"Backspace", WM_CHAR, '\b', 0, 0},
      {"Backspace key", WM_KEYDOWN, VK_BACK, 0, 0},
      {"Delete", WM_KEYDOWN, VK_DELETE, 0, 0},
      {"Shift+Delete (cut)", WM_KEYDOWN, VK_DELETE, VK_SHIFT, 0},
      {"Ctrl+Delete", WM_KEYDOWN, VK_DELETE, VK_CONTROL, 0},
      {"Shift+Insert (paste)", WM_KEYDOWN, VK_INSERT, VK_SHIFT, 0},
      {"Ctrl+V", WM_CHAR, 0x16, 0, 0},
      {"Ctrl+X", WM_CHAR, 0x18, 0, 0},
      {"Ctrl+Z", WM_CHAR, 0x1A, 0, 0},
      {"Ctrl+Backspace", WM_CHAR, 0x7F, 0, 0},
      {"Alt+Backspace (undo)", WM_SYSKEYDOWN, VK_BACK, VK_MENU, kAltDown},
  };
  for (const KeyCase& key : cases) {
    SetWindowTextW(edit_, L"ABCD");
    SendMessageW(edit_, EM_SETSEL, 1, 2);
    SendMessageW(edit_, WM_CUT, 0, 0);     // "ACD", with something to undo
    SendMessageW(edit_, EM_SETSEL, 0, 1);  // a selection, which typing would replace
    PutOnClipboard(window_, L"XYZ");
    {
      HeldKeys held = key.heldKey ? HeldKeys{key.heldKey} : HeldKeys{};
      SendMessageW(edit_, key.message, key.key, key.keyData);
    }
    EXPECT_EQ(TextOf(edit_), L"ACD") << key.name;
  }
}

TEST_F(KitEditBoxTest, ContextMenuCommandsStillWork) {
  SetWindowTextW(edit_, L"ABCDEF");
  SendMessageW(edit_, EM_SETSEL, 1, 3);
  SendMessageW(edit_, WM_CUT, 0, 0);
  EXPECT_EQ(TextOf(edit_), L"ADEF");
  EXPECT_EQ(ClipboardText(window_), L"BC");

  SendMessageW(edit_, EM_SETSEL, 4, 4);
  SendMessageW(edit_, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(edit_), L"ADEFBC");

  SendMessageW(edit_, EM_SETSEL, 0, 2);
  SendMessageW(edit_, WM_CLEAR, 0, 0);
  EXPECT_EQ(TextOf(edit_), L"EFBC");
}

TEST_F(KitEditBoxTest, CopyShortcutsStillCopy) {
  SetWindowTextW(edit_, L"ABCDEF");
  SendMessageW(edit_, EM_SETSEL, 2, 5);
  SendMessageW(edit_, WM_CHAR, 0x03, 0);  // Ctrl+C
  EXPECT_EQ(ClipboardText(window_), L"CDE");
  PutOnClipboard(window_, L"");
  {
    HeldKeys held{VK_CONTROL};
    SendMessageW(edit_, WM_KEYDOWN, VK_INSERT, 0);
  }
  EXPECT_EQ(ClipboardText(window_), L"CDE");
  EXPECT_EQ(TextOf(edit_), L"ABCDEF");
}

TEST_F(KitEditBoxTest, StartsWithItsRowText) {
  ControlRow row = kEditBox;
  row.text = "许可协议";
  HWND edit = Create(row);
  EXPECT_EQ(TextOf(edit), L"\u8BB8\u53EF\u534F\u8BAE");
}

std::wstring Lines(int count) {
  std::wstring text;
  for (int line = 1; line <= count; ++line) text += (line > 1 ? L"\r\n" : L"") + std::to_wstring(line);
  return text;
}

TEST_F(KitEditBoxTest, ScrollBarShowsOnlyWhileLinesDoNotFit) {
  SetWindowTextW(edit_, Lines(2).c_str());
  EXPECT_FALSE(ShowsScrollBar());
  SetWindowTextW(edit_, Lines(40).c_str());
  EXPECT_TRUE(ShowsScrollBar());
  SetWindowTextW(edit_, Lines(3).c_str());
  EXPECT_FALSE(ShowsScrollBar());
  EXPECT_EQ(SendMessageW(edit_, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

TEST_F(KitEditBoxTest, ScrollBarFollowsCutAndPaste) {
  SetWindowTextW(edit_, Lines(40).c_str());
  SendMessageW(edit_, EM_SETSEL, 0, -1);
  SendMessageW(edit_, WM_CUT, 0, 0);
  EXPECT_FALSE(ShowsScrollBar());
  SendMessageW(edit_, WM_PASTE, 0, 0);
  EXPECT_TRUE(ShowsScrollBar());
}

TEST_F(KitEditBoxTest, LongLinesWrapInsteadOfScrollingAcross) {
  SetWindowTextW(edit_, std::wstring(200, L'\u4E2D').c_str());
  EXPECT_GT(SendMessageW(edit_, EM_GETLINECOUNT, 0, 0), 1);
  EXPECT_FALSE(GetWindowLongW(edit_, GWL_STYLE) & WS_HSCROLL);
}

}  // namespace
