// Fixed window definitions: a record of window settings plus a table of
// control rows. The loader builds a window and its kit controls from them.
#pragma once

#include <cstdint>
#include <span>

struct ByteSet;

enum class ControlKind { WindowFrame, Button, Label, GroupBox, EditBox, CheckBox, PictureBox };

// The show state of a window, as its property is read and written.
enum class ShowState : int { Normal = 0, Centred = 1, Minimised = 2, Maximised = 3 };

struct Rgb {
  uint8_t red, green, blue;
};

struct Font {
  const char* face;  // nullptr: the kit's default font
  int size;          // character height in pixels
};

constexpr Font kKitDefaultFont{nullptr, 0};

// How a control looks; stored with its row, never changed at run time.
struct Look {
  Font font = kKitDefaultFont;
  Rgb textColour{0, 0, 0};
  uint8_t transparency = 255;  // 0 fully transparent .. 255 opaque
  int skin = 0;                // the kit's built-in skin number, 0 for the kind's default
  bool hoverEffect = false;    // labels: text turns hoverColour / pressedColour
  Rgb hoverColour{0, 0, 0};
  Rgb pressedColour{0, 0, 0};
};

enum class CaptionButtonKind { Minimise, Maximise, Close };

// The pictures of one caption button, in the kit's state order:
// normal, under the mouse, pressed. A maximise button also has the pictures
// it shows while the window is maximised.
struct CaptionButton {
  CaptionButtonKind kind;
  const ByteSet* states[3];
  const ByteSet* restoreStates[3] = {nullptr, nullptr, nullptr};
};

// Settings of a window frame control, which paints its whole window.
struct FrameLook {
  const ByteSet* background;  // a picture, or nullptr for the built-in background
  int backgroundSkin;         // the built-in background used when there is no picture
  std::span<const CaptionButton> captionButtons;  // left to right
  bool dragMoves;
  bool resizable;
};

struct StartState {
  bool visible = true;
  bool enabled = true;
  bool ticked = false;  // check boxes only
};

using Handler = void (*)();
// Answers whether the window may close.
using CanCloseHandler = bool (*)();

constexpr int kOnWindow = -1;  // the parent column of a control placed on the window itself

// One control of a window definition, columns in the order the definition
// gives them. The handler is the click event of a button or label and the
// change event of a check box.
struct ControlRow {
  const char* formName;
  ControlKind kind;
  int parent;  // kOnWindow, or the row number of the group box that holds it
  int left, top;
  int width, height;
  const char* text;  // caption or content, GBK; nullptr for none
  Look look;
  StartState state;
  Handler handler;
  const FrameLook* frame = nullptr;    // window frames only
  const ByteSet* picture = nullptr;    // picture boxes only
};

struct WindowSettings {
  const char* title;  // GBK; shown only in the taskbar, the frame paints the rest
  int width, height;
  int storedLeft, storedTop;  // kept with the definition; the show state places the window
  ShowState showState;
  bool minimiseBox, maximiseBox;
  bool escCloses;
  bool showInTaskbar;
  Handler created;           // nullptr for none
  CanCloseHandler canClose;  // nullptr: a close request always goes ahead
};

struct WindowDefinition {
  WindowSettings settings;
  std::span<const ControlRow> controls;
};

// A control of a loaded window, or the window itself (control kWindowItself).
constexpr int kWindowItself = -1;
struct Unit {
  const WindowDefinition* window;
  int control;
};
