#include "gif_frames.h"

#include <cstring>

namespace {

constexpr size_t kScreenDescriptorEnd = 13;  // "GIF89a", then the logical screen
constexpr size_t kImageDescriptorSize = 10;
constexpr uint8_t kExtension = 0x21;
constexpr uint8_t kImage = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControl = 0xF9;

size_t ColourTableSize(uint8_t packed) { return (packed & 0x80) ? 3u << ((packed & 7) + 1) : 0; }

int Word(const uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

void PutWord(uint8_t* bytes, int value) {
  bytes[0] = static_cast<uint8_t>(value);
  bytes[1] = static_cast<uint8_t>(value >> 8);
}

// Steps over data sub-blocks up to and with their terminator; false when the
// bytes end first.
bool SkipSubBlocks(const uint8_t* bytes, size_t length, size_t& at) {
  while (at < length && bytes[at] != 0) at += bytes[at] + 1u;
  if (at >= length) return false;
  ++at;
  return true;
}

}  // namespace

std::vector<GifFrame> SplitGifFrames(const uint8_t* bytes, size_t length) {
  if (length < kScreenDescriptorEnd || std::memcmp(bytes, "GIF8", 4) != 0) return {};
  size_t headerEnd = kScreenDescriptorEnd + ColourTableSize(bytes[10]);
  std::vector<GifFrame> frames;
  size_t control = 0, controlEnd = 0;  // the graphic control block for the next image
  size_t at = headerEnd;
  while (at < length) {
    size_t start = at;
    switch (bytes[at]) {
      case kTrailer:
        return frames;
      case kExtension: {
        if (at + 2 > length) return {};
        bool isControl = bytes[at + 1] == kGraphicControl;
        at += 2;
        if (!SkipSubBlocks(bytes, length, at)) return {};
        if (isControl) {
          control = start;
          controlEnd = at;
        }
        break;
      }
      case kImage: {
        if (at + kImageDescriptorSize + 1 > length) return {};
        at += kImageDescriptorSize + ColourTableSize(bytes[at + 9]) + 1;  // and the code size
        if (!SkipSubBlocks(bytes, length, at)) return {};
        int left = Word(bytes + start + 1), top = Word(bytes + start + 3);
        int width = Word(bytes + start + 5), height = Word(bytes + start + 7);

        // The frame alone: the screen shrunk to its size, the image at its corner.
        GifFrame& frame = frames.emplace_back();
        frame.picture.assign(bytes, bytes + headerEnd);
        PutWord(frame.picture.data() + 6, width);
        PutWord(frame.picture.data() + 8, height);
        frame.picture.insert(frame.picture.end(), bytes + control, bytes + controlEnd);
        size_t image = frame.picture.size();
        frame.picture.insert(frame.picture.end(), bytes + start, bytes + at);
        PutWord(frame.picture.data() + image + 1, 0);
        PutWord(frame.picture.data() + image + 3, 0);
        frame.picture.push_back(kTrailer);
        frame.place = {left, top, left + width, top + height};
        frame.disposal = controlEnd > control ? (bytes[control + 3] >> 2) & 7 : 0;
        control = controlEnd = 0;
        break;
      }
      default:
        return {};
    }
  }
  return frames;  // cut short after a whole frame: show what there is
}
