// The kit's control kinds, one file each, as kit.cpp starts and creates them.
#pragma once

#include <windows.h>

#include "../window_definition.h"

// Each kind has a class of its own; the edit box's is a superclass of the
// system's EDIT.
inline constexpr wchar_t kButtonClass[] = L"VantrelkitButton";
inline constexpr wchar_t kLabelClass[] = L"VantrelkitLabel";
inline constexpr wchar_t kGroupBoxClass[] = L"VantrelkitGroupBox";
inline constexpr wchar_t kCheckBoxClass[] = L"VantrelkitCheckBox";
inline constexpr wchar_t kPictureBoxClass[] = L"VantrelkitPictureBox";
inline constexpr wchar_t kEditBoxClass[] = L"VantrelkitEditBox";

bool RegisterButtonClass();
bool RegisterLabelClass();
bool RegisterGroupBoxClass();
bool RegisterCheckBoxClass();
bool RegisterPictureBoxClass();
bool RegisterEditBoxClass();

HWND CreateButton(HWND parent, const ControlRow& row, int id);
HWND CreateLabel(HWND parent, const ControlRow& row, int id);
HWND CreateGroupBox(HWND parent, const ControlRow& row, int id);
HWND CreateEditBox(HWND parent, const ControlRow& row, int id);
HWND CreateCheckBox(HWND parent, const ControlRow& row, int id);
HWND CreatePictureBox(HWND parent, const ControlRow& row, int id);

// A parent of edit boxes (the frame, a group box) passes WM_CTLCOLOREDIT and
// WM_CTLCOLORSTATIC here: a kit edit box gets its text colour over its
// blended background. False when the control is no kit edit box.
bool AnswerEditColour(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
