#include "skin.h"

#include <algorithm>

#include "startup_times.h"

namespace {

// A large layer is drawn a band of rows at a time, so that its enlarged
// canvas, and the buffer of the same size that GDI+ fills through, stay
// near a megabyte each whatever the layer's size.
constexpr int kBandCanvasPixels = 1 << 16;

// Averages each smoothing x smoothing block of `large` into one pixel of
// `small`, from row `firstRow` on; premultiplied pixels average correctly.
void ScaleDown(const BackBuffer& large, BackBuffer& small, int smoothing, int firstRow) {
  const auto* from = reinterpret_cast<const uint8_t*>(large.Pixels());
  auto* to = reinterpret_cast<uint8_t*>(small.Pixels()) + firstRow * small.Width() * 4;
  int blockArea = smoothing * smoothing;
  for (int y = 0; y < large.Height() / smoothing; ++y) {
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

// GDI+ draws straight into the canvas's pixels: the layer's rows from `top`
// on, `smoothing` times larger.
void DrawOnCanvas(BackBuffer& canvas, int top, const SkinFunction& draw, int smoothing) {
  Gdiplus::Bitmap bitmap(canvas.Width(), canvas.Height(), canvas.Width() * 4, PixelFormat32bppPARGB,
                         reinterpret_cast<BYTE*>(canvas.Pixels()));
  Gdiplus::Graphics graphics(&bitmap);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  graphics.ScaleTransform(static_cast<float>(smoothing), static_cast<float>(smoothing));
  graphics.TranslateTransform(0, static_cast<float>(-top));
  draw(graphics);
}

}  // namespace

std::unique_ptr<BackBuffer> DrawLayer(int width, int height, const SkinFunction& draw, int smoothing) {
  StartupStep step("draw layer", static_cast<long>(width) * height * smoothing * smoothing);
  auto layer = std::make_unique<BackBuffer>(width, height);
  if (smoothing <= 1) {
    DrawOnCanvas(*layer, 0, draw, 1);
    return layer;
  }
  int bandRows = std::max(1, kBandCanvasPixels / (layer->Width() * smoothing * smoothing));
  for (int top = 0; top < layer->Height(); top += bandRows) {
    int rows = std::min(bandRows, layer->Height() - top);
    BackBuffer canvas(layer->Width() * smoothing, rows * smoothing);
    DrawOnCanvas(canvas, top, draw, smoothing);
    ScaleDown(canvas, *layer, smoothing, top);
  }
  return layer;
}

void BlendLayer(const Canvas& canvas, const BackBuffer& layer, uint8_t transparency) {
  if (transparency == 0) return;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, transparency, AC_SRC_ALPHA};
  GdiAlphaBlend(canvas.Dc(), 0, 0, layer.Width(), layer.Height(), layer.Dc(), 0, 0, layer.Width(), layer.Height(),
                blend);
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
