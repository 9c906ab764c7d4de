// Pictures decoded with GDI+ from byte sets in memory: JPEG, PNG, animated
// GIF. Drawn as premultiplied back buffers, so transparent pixels show what
// lies beneath.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "../byte_set.h"
#include "back_buffer.h"

// A still picture, or the frames of an animation composed one after another.
class Picture {
 public:
  // nullptr when the bytes are no picture GDI+ knows.
  static std::unique_ptr<Picture> Decode(const ByteSet& bytes);

  int Width() const { return frames_.front()->Width(); }
  int Height() const { return frames_.front()->Height(); }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // One frame at the picture's own size.
  const BackBuffer& Frame(int frame) const { return *frames_[frame % frames_.size()]; }
  // One frame scaled to width x height.
  std::unique_ptr<BackBuffer> Render(int frame, int width, int height) const;

 private:
  std::vector<std::unique_ptr<BackBuffer>> frames_;  // at the picture's own size
};

// A picture decoded the first time it is asked for, so that what a window
// does not show yet costs nothing when it is made. The bytes outlive it.
class LazyPicture {
 public:
  explicit LazyPicture(const ByteSet* bytes = nullptr) : bytes_(bytes) {}
  // nullptr without bytes, or when they are no picture GDI+ knows.
  const Picture* Get();
  // Lets the decoded picture go; the next Get decodes it again.
  void Release();

 private:
  const ByteSet* bytes_;
  std::unique_ptr<Picture> picture_;
  bool decoded_ = false;
};

// Draws a premultiplied picture at (left, top) of dc, blended at opacity.
void DrawPremultiplied(HDC dc, const BackBuffer& picture, int left, int top, uint8_t opacity = 255);
