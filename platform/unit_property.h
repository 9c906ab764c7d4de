// Reading and writing the properties of loaded windows and their controls.
// Safe from any thread: off the window thread each operation is handed over
// (window_handover.h), and on a worker an operation on a window that is gone
// throws WindowGone.
#pragma once

#include "text.h"
#include "window_definition.h"

enum class NumberProperty {
  Visible,           // 1 shown, 0 hidden
  Disabled,          // 1 disabled, 0 enabled
  Ticked,            // check boxes: 1 ticked, 0 not
  AnimationRunning,  // picture boxes: 1 running, 0 still on the first frame
  ShowState,         // the window itself: a ShowState value
};

enum class TextProperty {
  Content,  // the caption, or an edit box's content
};

int ReadUnitProperty(Unit unit, NumberProperty property);
Text ReadUnitProperty(Unit unit, TextProperty property);
void WriteUnitProperty(Unit unit, NumberProperty property, int value);
void WriteUnitProperty(Unit unit, TextProperty property, const Text& text);

// The edit box's insert-text operation: position -1 is the end, -2 the caret.
// The text is on screen when the call returns.
void EditboxInsertText(Unit editBox, int position, const Text& text);
