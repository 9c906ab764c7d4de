#include "images.h"

#include <algorithm>
#include <cstring>

#include "gif_frames.h"
#include "picture_decoder.h"
#include "skin.h"
#include "startup_times.h"

namespace {

std::unique_ptr<BackBuffer> CopyOf(const BackBuffer& buffer) {
  auto copy = std::make_unique<BackBuffer>(buffer.Width(), buffer.Height());
  GdiFlush();
  std::memcpy(copy->Pixels(), buffer.Pixels(), sizeof(uint32_t) * buffer.Width() * buffer.Height());
  return copy;
}

void Clear(BackBuffer& buffer, RECT place) {
  RECT bounds = buffer.Bounds();
  IntersectRect(&place, &place, &bounds);
  GdiFlush();
  for (int y = place.top; y < place.bottom; ++y)
    std::fill(buffer.Pixels() + y * buffer.Width() + place.left, buffer.Pixels() + y * buffer.Width() + place.right, 0);
}

// Each frame drawn over what the ones before it left on the canvas, as the
// GIF's disposal methods say; what a disposal clears becomes transparent.
std::vector<std::unique_ptr<BackBuffer>> ComposeAnimation(const uint8_t* bytes, size_t length) {
  std::vector<GifFrame> parts = SplitGifFrames(bytes, length);
  if (parts.size() < 2) return {};
  auto canvas = std::make_unique<BackBuffer>(static_cast<int>(bytes[6] | bytes[7] << 8),
                                             static_cast<int>(bytes[8] | bytes[9] << 8));
  std::vector<std::unique_ptr<BackBuffer>> frames;
  for (const GifFrame& part : parts) {
    std::unique_ptr<BackBuffer> image = DecodeFirstFrame(part.picture.data(), part.picture.size());
    if (!image) return {};
    std::unique_ptr<BackBuffer> before = part.disposal == kGifRestorePrevious ? CopyOf(*canvas) : nullptr;
    DrawPremultiplied(canvas->Dc(), *image, part.place.left, part.place.top);
    frames.push_back(CopyOf(*canvas));
    if (before) canvas = std::move(before);
    if (part.disposal == kGifRestoreBackground) Clear(*canvas, part.place);
  }
  return frames;
}

}  // namespace

std::unique_ptr<Picture> Picture::Decode(const ByteSet& bytes) {
  StartupStep step("decode picture", static_cast<long>(bytes.length));
  auto picture = std::unique_ptr<Picture>(new Picture());
  picture->frames_ = ComposeAnimation(bytes.Bytes(), bytes.length);
  if (picture->frames_.empty()) {
    std::unique_ptr<BackBuffer> still = DecodeFirstFrame(bytes.Bytes(), bytes.length);
    if (!still) return nullptr;
    picture->frames_.push_back(std::move(still));
  }
  return picture;
}

std::unique_ptr<BackBuffer> Picture::Render(int frame, int width, int height) const {
  const BackBuffer& source = Frame(frame);
  if (width == source.Width() && height == source.Height()) return CopyOf(source);
  Gdiplus::Bitmap picture(source.Width(), source.Height(), source.Width() * 4, PixelFormat32bppPARGB,
                          reinterpret_cast<BYTE*>(source.Pixels()));
  return DrawLayer(
      width, height,
      [&](Gdiplus::Graphics& graphics) {
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        // Mirrored edges keep the scaling filter from pulling transparency in
        // at the borders.
        Gdiplus::ImageAttributes edges;
        edges.SetWrapMode(Gdiplus::WrapModeTileFlipXY);
        graphics.DrawImage(&picture, Gdiplus::Rect(0, 0, width, height), 0, 0, source.Width(), source.Height(),
                           Gdiplus::UnitPixel, &edges);
      },
      1);
}

const Picture* LazyPicture::Get() {
  if (!decoded_ && bytes_) picture_ = Picture::Decode(*bytes_);
  decoded_ = true;
  return picture_.get();
}

void LazyPicture::Release() {
  picture_.reset();
  decoded_ = false;
}

void DrawPremultiplied(HDC dc, const BackBuffer& picture, int left, int top, uint8_t opacity) {
  BLENDFUNCTION blend{AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
  GdiAlphaBlend(dc, left, top, picture.Width(), picture.Height(), picture.Dc(), 0, 0, picture.Width(),
                picture.Height(), blend);
}
