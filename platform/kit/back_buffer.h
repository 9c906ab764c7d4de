// A 32-bit top-down DIB section selected into a memory DC of its own: the
// kit draws every control into one before it reaches the screen.
#pragma once

#include <windows.h>

#include <cstdint>

// It starts all zero: black and, as a premultiplied picture, fully transparent.
class BackBuffer {
 public:
  BackBuffer(int width, int height);
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  HDC Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  uint32_t* Pixels() const { return pixels_; }
  RECT Bounds() const { return {0, 0, width_, height_}; }
  // The pixels as a pattern brush for a control's background.
  HBRUSH MakePatternBrush() const;

 private:
  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ oldBitmap_;
  uint32_t* pixels_;
};

// Where a control draws: a DC, and the size of the area it stands for from
// the DC's origin. A control paints into a back buffer of its own; printing
// itself for a child, it draws straight into the child's through a moved
// origin, the part outside the child's buffer clipped.
class Canvas {
 public:
  Canvas(HDC dc, int width, int height) : dc_(dc), width_(width), height_(height) {}
  Canvas(const BackBuffer& buffer) : Canvas(buffer.Dc(), buffer.Width(), buffer.Height()) {}  // a whole buffer

  HDC Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  RECT Bounds() const { return {0, 0, width_, height_}; }

 private:
  HDC dc_;
  int width_;
  int height_;
};
