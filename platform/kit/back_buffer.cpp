#include "back_buffer.h"

#include <algorithm>
#include <vector>

BackBuffer::BackBuffer(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(nullptr) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down: row 0 is the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  pixels_ = static_cast<uint32_t*>(bits);
  oldBitmap_ = SelectObject(dc_, bitmap_);
}

BackBuffer::~BackBuffer() {
  SelectObject(dc_, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

HBRUSH BackBuffer::MakePatternBrush() const {
  // A packed DIB: the header, then the rows bottom-up as a DIB brush wants.
  std::vector<uint8_t> packed(sizeof(BITMAPINFOHEADER) + sizeof(uint32_t) * width_ * height_);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(packed.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = width_;
  header->biHeight = height_;
  header->biPlanes = 1;
  header->biBitCount = 32;
  header->biCompression = BI_RGB;
  auto* rows = reinterpret_cast<uint32_t*>(packed.data() + sizeof(BITMAPINFOHEADER));
  GdiFlush();
  for (int y = 0; y < height_; ++y)
    std::copy_n(pixels_ + y * width_, width_, rows + (height_ - 1 - y) * width_);
  return CreateDIBPatternBrushPt(packed.data(), DIB_RGB_COLORS);
}
