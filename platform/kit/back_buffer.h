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
