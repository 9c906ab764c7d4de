// The window side shared by the kit's own control kinds: their classes, their
// state kept in the window, their creation and the messages they all answer.
#pragma once

#include <windows.h>

#include <memory>

#include "../window_definition.h"
#include "paint.h"
#include "skin.h"

// What every kit control keeps: its row (whose texts and pictures are
// constants that outlive it), its font and its skins as drawn.
struct ControlState {
  explicit ControlState(const ControlRow& row);
  virtual ~ControlState() = default;
  ControlRow row;
  HFONT font;
  SkinCache skins;
  // Set once creation has succeeded; until then the creator owns the state,
  // also when creation fails after the window has run its destruction.
  bool ownedByWindow = false;
};

// Registers a kit class whose windows keep a ControlState in their extra bytes.
bool RegisterKitClass(const wchar_t* name, WNDPROC procedure);
void UnregisterKitClass(const wchar_t* name);

// Creates a kit control of `row` in its starting state; the window owns
// `state` from then on.
HWND CreateKitWindow(const wchar_t* className, HWND parent, const ControlRow& row, int id, DWORD style,
                     std::unique_ptr<ControlState> state);

// The state of a kit control, stored at WM_NCCREATE and deleted at
// WM_NCDESTROY once the window owns it: nullptr before the one and from the
// other on.
ControlState* KeepControlState(HWND window, UINT message, LPARAM lParam);
template <class State>
State* KeepState(HWND window, UINT message, LPARAM lParam) {
  return static_cast<State*>(KeepControlState(window, message, lParam));
}

// What every drawn kit control answers alike: painting through `draw`, a
// repaint when its text or enabled state changes, its font.
bool HandleControlMessage(HWND window, ControlState& state, UINT message, WPARAM wParam, LPARAM lParam,
                          const DrawFunction& draw, LRESULT* result);

// The colour of text on a disabled control.
constexpr COLORREF kGreyedText = RGB(0xA2, 0xA7, 0xAD);
