// The control kit: skinned controls drawn by the kit itself. Every control
// is a real child window whose text WM_GETTEXT reads; edit boxes are
// subclassed system edit controls.
#pragma once

#include <windows.h>

#include <string>

#include "../window_definition.h"

// Registers the control classes and starts GDI+. False when it cannot. The
// calling thread, the one the kit runs on, must have COM initialised: the
// system's imaging component decodes the pictures.
bool StartKit();
void StopKit();

// Top-level windows are created by the loader, which owns their lifecycle;
// their window frame control makes the kit paint them. AttachFrame is called
// right after the window is created, before its controls; DetachFrame when it
// is destroyed.
void AttachFrame(HWND window, const ControlRow& frame);
void DetachFrame(HWND window);
// The loader's window procedure offers every message here first. True when
// the kit handled it (painting, the caption buttons, dragging, resizing, the
// background of child controls); result then holds the answer.
bool HandleFrameMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

// Creates one control of any kind but the window frame, in its starting
// state, with `id` as its control id. The control keeps a copy of the row;
// the texts and pictures it points to must outlive the control (they are
// constants of the definitions). The control calls row.handler for its
// event: a click (released over the control pressed) for buttons and labels,
// a change (after the tick has flipped and been redrawn) for check boxes.
// Group boxes, and labels with neither handler nor hover effect, let the
// mouse through to the window beneath, which drags by them.
HWND CreateKitControl(HWND parent, const ControlRow& row, int id);

// Properties beyond visible (ShowWindow) and disabled (EnableWindow) and the
// text (WM_SETTEXT / WM_GETTEXT):
//   check box:   BM_GETCHECK / BM_SETCHECK (BST_CHECKED or BST_UNCHECKED)
//   picture box: KM_GETANIMATING / KM_SETANIMATING (wParam 1 or 0)
enum : UINT {
  KM_GETANIMATING = WM_APP + 0x100,  // answers 1 while the animation runs
  KM_SETANIMATING,                   // wParam 1 starts, 0 stops and shows frame 1;
                                     // a one-frame picture never runs
};

// Appends or inserts into an edit box's content without moving its view.
// position -1 is the end, -2 the caret, 0 or more a character (UTF-16)
// index. A selection collapses to the caret first; the caret moves on by
// the text's length when the text goes in at or before it. The box is
// repainted before return.
void InsertEditText(HWND editBox, int position, const std::wstring& text);
