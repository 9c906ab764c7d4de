// What the edit box's files share: its state, kept with the subclass.
#pragma once

#include <windows.h>

#include "../window_definition.h"

struct EditState {
  explicit EditState(const Look& look);
  ~EditState();
  EditState(const EditState&) = delete;
  EditState& operator=(const EditState&) = delete;

  Look look;
  HFONT font;
  int lineHeight;
  // The blended background and where it was made for: the client area's
  // place and size in the top-level window, and that window's size.
  HBRUSH background = nullptr;
  RECT backgroundPlace{};
  SIZE rootSize{};
  int firstVisibleLine = 0;
  bool fittingScrollBar = false;
  bool ownedByWindow = false;  // once created, the window deletes it
};

// nullptr for an edit control the kit did not make.
EditState* EditStateOf(HWND edit);

// The background brush, remade when the box or its window moved or resized.
HBRUSH EditBackground(HWND edit, EditState& state);

// Shows the vertical scroll bar only while the lines do not fit.
void FitScrollBar(HWND edit, EditState& state);
