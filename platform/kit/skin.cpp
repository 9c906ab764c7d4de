#include "skin.h"

#include "startup_times.h"

namespace {

// Averages each smoothing x smoothing block of `large` into one pixel of
// `small`; premultiplied pixels average correctly.
void ScaleDown(const BackBuffer& large, BackBuffer& small, int smoothing) {
  const auto* from = reinterpret_cast<const uint8_t*>(large.Pixels());
  auto* to = reinterpret_cast<uint8_t*>(small.Pixels());
  int blockArea = smoothing * smoothing;
  for (int y = 0; y < small.Height(); ++y) {
    for (int x = 0; x < small.Width(); ++x) {
      int sums[4] = {0, 0, 0, 0};
      for (int row = 0; row < smoothing; ++row) {
        const uint8_t* pixel = from + ((y * smoothing + row) * large.Width() + x * smoothing) * 4;
        for (int column = 0; column < smoothing; ++column, pixel += 4)
          for (int channel = 0; channel < 4; ++channel) sums[channel] += pixel[channel];
      }
      uint8_t* out = to + (y * small.Width() + x) * 4;
      for (int channel = 0; channel < 4; ++channel) out[channel] = static_cast<uint8_t>(sums[channel] / blockArea);
    }
  }
}

}  // namespace

std::unique_ptr<BackBuffer> DrawLayer(int width, int height, const SkinFunction& draw, int smoothing) {
  StartupStep step("draw layer", static_cast<long>(width) * height * smoothing * smoothing);
  auto layer = std::make_unique<BackBuffer>(width, height);
  auto large = smoothing > 1 ? std::make_unique<BackBuffer>(layer->Width() * smoothing, layer->Height() * smoothing)
                             : nullptr;
  BackBuffer& canvasPixels = large ? *large : *layer;
  {
    // GDI+ draws straight into the buffer's pixels.
    Gdiplus::Bitmap canvas(canvasPixels.Width(), canvasPixels.Height(), canvasPixels.Width() * 4,
                           PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(canvasPixels.Pixels()));
    Gdiplus::Graphics graphics(&canvas);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.ScaleTransform(static_cast<float>(smoothing), static_cast<float>(smoothing));
    draw(graphics);
  }
  if (large) ScaleDown(*large, *layer, smoothing);
  return layer;
}

void BlendLayer(BackBuffer& buffer, const BackBuffer& layer, uint8_t transparency) {
  if (transparency == 0) return;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, transparency, AC_SRC_ALPHA};
  AlphaBlend(buffer.Dc(), 0, 0, layer.Width(), layer.Height(), layer.Dc(), 0, 0, layer.Width(), layer.Height(), blend);
}

const BackBuffer& SkinCache::Layer(int variant, int width, int height, const SkinFunction& draw) {
  std::unique_ptr<BackBuffer>& layer = layers_[variant];
  if (!layer || layer->Width() != width || layer->Height() != height) layer = DrawLayer(width, height, draw);
  return *layer;
}

void SkinCache::Clear() {
  for (std::unique_ptr<BackBuffer>& layer : layers_) layer.reset();
}

Gdiplus::Color ArgbOf(uint32_t argb) { return Gdiplus::Color(static_cast<Gdiplus::ARGB>(argb)); }

void AddRoundedRect(Gdiplus::GraphicsPath& path, Gdiplus::RectF box, float radius) {
  if (radius <= 0) {
    path.AddRectangle(box);
    return;
  }
  float diameter = radius * 2;
  float right = box.X + box.Width - diameter;
  float bottom = box.Y + box.Height - diameter;
  path.AddArc(box.X, box.Y, diameter, diameter, 180, 90);
  path.AddArc(right, box.Y, diameter, diameter, 270, 90);
  path.AddArc(right, bottom, diameter, diameter, 0, 90);
  path.AddArc(box.X, bottom, diameter, diameter, 90, 90);
  path.CloseFigure();
}
