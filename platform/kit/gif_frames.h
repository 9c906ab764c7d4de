// The frames of an animated GIF, each cut out as a GIF of its own. Decoders
// compose a frame over the ones before it, and some (Wine's GDI+) fill a
// disposed frame with the GIF's opaque background colour where the file
// means transparency; the kit composes the frames itself instead.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

struct GifFrame {
  std::vector<uint8_t> picture;  // a one-frame GIF of the frame's own size
  RECT place;                    // where it goes on the animation's canvas
  int disposal;                  // what becomes of it before the next: 2 clears, 3 restores
};

constexpr int kGifRestoreBackground = 2;
constexpr int kGifRestorePrevious = 3;

// Empty for bytes that are no well-formed GIF.
std::vector<GifFrame> SplitGifFrames(const uint8_t* bytes, size_t length);
