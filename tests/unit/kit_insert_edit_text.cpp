// InsertEditText: where the text goes, where the caret ends up, and that the
// person's view of the box stays put.
#include <string>

#include "kit_test_window.h"

namespace {

constexpr ControlRow kEditBox{"txtLog", ControlKind::EditBox, kOnWindow, 10, 10, 300, 120, nullptr,
                              {kKitDefaultFont, {0, 0, 0}, 200, 103}, {}, nullptr};

std::wstring TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

std::wstring Lines(int count) {
  std::wstring text;
  for (int line = 1; line <= count; ++line) text += (line > 1 ? L"\r\n" : L"") + std::to_wstring(line);
  return text;
}

int FirstVisibleLine(HWND edit) { return static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0)); }

class KitInsertTextTest : public KitWindowTest {
 protected:
  void SetUp() override {
    KitWindowTest::SetUp();
    edit_ = Create(kEditBox);
  }

  HWND edit_ = nullptr;
};

struct InsertCase {
  const char* name;
  const wchar_t* before;
  int selectionStart, selectionEnd;  // the caret is at the end
  int position;
  const wchar_t* after;
  int caretAfter;
};

TEST_F(KitInsertTextTest, PlacesTextAndCaret) {
  const InsertCase cases[] = {
      {"end, caret at the end", L"abc", 3, 3, -1, L"abcXY", 5},
      {"end, caret earlier", L"abc", 1, 1, -1, L"abcXY", 1},
      {"end, caret at the start", L"abc", 0, 0, -1, L"abcXY", 0},
      {"end, a selection", L"abcdef", 1, 4, -1, L"abcdefXY", 4},
      {"end, everything selected", L"abcdef", 0, 6, -1, L"abcdefXY", 8},
      {"end of an empty box", L"", 0, 0, -1, L"XY", 2},
      {"caret", L"abc", 1, 1, -2, L"aXYbc", 3},
      {"caret, a selection", L"abcdef", 1, 4, -2, L"abcdXYef", 6},
      {"a place before the caret", L"abcdef", 4, 4, 2, L"abXYcdef", 6},
      {"a place after the caret", L"abcdef", 1, 1, 5, L"abcdeXYf", 1},
  };
  for (const InsertCase& insert : cases) {
    SetWindowTextW(edit_, insert.before);
    SendMessageW(edit_, EM_SETSEL, insert.selectionStart, insert.selectionEnd);
    InsertEditText(edit_, insert.position, L"XY");
    EXPECT_EQ(TextOf(edit_), insert.after) << insert.name;
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(static_cast<int>(start), insert.caretAfter) << insert.name;
    EXPECT_EQ(static_cast<int>(end), insert.caretAfter) << insert.name;
  }
}

TEST_F(KitInsertTextTest, KeepsTheViewWhereItWas) {
  const struct {
    const char* name;
    int scrolledTo;
    int caret;  // -1: at the end
  } cases[] = {
      {"at the top, caret at the end", 0, -1},
      {"at the top, caret at the start", 0, 0},
      {"scrolled down, caret at the start", 12, 0},
      {"scrolled down, caret at the end", 12, -1},
  };
  for (const auto& view : cases) {
    SetWindowTextW(edit_, Lines(60).c_str());
    SendMessageW(edit_, EM_SETSEL, view.caret, view.caret);
    SendMessageW(edit_, EM_LINESCROLL, 0, view.scrolledTo - FirstVisibleLine(edit_));
    ASSERT_EQ(FirstVisibleLine(edit_), view.scrolledTo) << view.name;
    InsertEditText(edit_, -1, L"\r\nmore\r\nand more");
    EXPECT_EQ(FirstVisibleLine(edit_), view.scrolledTo) << view.name;
  }
}

TEST_F(KitInsertTextTest, BringsTheScrollBarUpToDate) {
  SetWindowTextW(edit_, L"1");
  ASSERT_FALSE(GetWindowLongW(edit_, GWL_STYLE) & WS_VSCROLL);
  for (int line = 2; line <= 40; ++line) InsertEditText(edit_, -1, L"\r\n" + std::to_wstring(line));
  EXPECT_TRUE(GetWindowLongW(edit_, GWL_STYLE) & WS_VSCROLL);
  SCROLLINFO range{};
  range.cbSize = sizeof(range);
  range.fMask = SIF_RANGE | SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(edit_, SB_VERT, &range));
  EXPECT_EQ(range.nMax - range.nMin + 1, 40);
  EXPECT_GT(range.nPage, 0u);
  EXPECT_LT(range.nPage, 40u);
}

TEST_F(KitInsertTextTest, LeavesAHiddenBoxHidden) {
  ShowWindow(edit_, SW_HIDE);
  InsertEditText(edit_, -1, L"text");
  EXPECT_FALSE(GetWindowLongW(edit_, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(TextOf(edit_), L"text");
}

TEST_F(KitInsertTextTest, IsPaintedBeforeReturning) {
  SetWindowTextW(edit_, Lines(3).c_str());
  UpdateWindow(edit_);
  InsertEditText(edit_, -1, L"\r\n4");
  EXPECT_FALSE(GetUpdateRect(edit_, nullptr, FALSE));
}

}  // namespace
