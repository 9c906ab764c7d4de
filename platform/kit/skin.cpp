#include "skin.h"

#include <algorithm>

#include "startup_times.h"

namespace {

// A large layer is drawn a band of rows at a time, so that its enlarged
// canvas, and the buffer of the same size that GDI+ fills through, stay
// near a megabyte each whatever the layer's size.
constexpr int kBandCanvasPixels = 1 << 16;

// Averages each smoothing x smoothing block of `large` into one pixel of
// `small`, whose part drawn on `large` starts at `corner`; premultiplied
// pixels average correctly.
void ScaleDown(const BackBuffer& large, BackBuffer& small, int smoothing, POINT corner) {
  const auto* from = reinterpret_cast<const uint8_t*>(large.Pixels());
  auto* to = reinterpret_cast<uint8_t*>(small.Pixels());
  int blockArea = smoothing * smoothing;
  for (int y = 0; y < large.Height() / smoothing; ++y) {
    for (int x = 0; x < large.Width() / smoothing; ++x) {
      int sums[4] = {0, 0, 0, 0};
      for (int row = 0; row < smoothing; ++row) {
        const uint8_t* pixel = from + ((y * smoothing + row) * large.Width() + x * smoothing) * 4;
        for (int column = 0; column < smoothing; ++column, pixel += 4)
          for (int channel = 0; channel < 4; ++channel) sums[channel] += pixel[channel];
      }
      uint8_t* out = to + ((corner.y + y) * small.Width() + corner.x + x) * 4;
      for (int channel = 0; channel < 4; ++channel) out[channel] = static_cast<uint8_t>(sums[channel] / blockArea);
    }
  }
}

// GDI+ draws straight into the canvas's pixels: the layer's pixels from
// `corner` on, `smoothing` times larger.
void DrawOnCanvas(BackBuffer& canvas, POINT corner, const SkinFunction& draw, int smoothing) {
  Gdiplus::Bitmap bitmap(canvas.Width(), canvas.Height(), canvas.Width() * 4, PixelFormat32bppPARGB,
                         reinterpret_cast<BYTE*>(canvas.Pixels()));
  Gdiplus::Graphics graphics(&bitmap);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  graphics.ScaleTransform(static_cast<float>(smoothing), static_cast<float>(smoothing));
  graphics.TranslateTransform(static_cast<float>(-corner.x), static_cast<float>(-corner.y));
  draw(graphics);
}

// Draws `part` of the layer enlarged and scales it down, a band of rows at
// a time. GDI+ fills only what the canvas holds, so a part costs about its
// own area.
void DrawPart(BackBuffer& layer, RECT part, const SkinFunction& draw, int smoothing) {
  int width = part.right - part.left;
  if (width <= 0 || part.bottom <= part.top) return;
  int bandRows = std::max(1, kBandCanvasPixels / (width * smoothing * smoothing));
  for (int top = part.top; top < part.bottom; top += bandRows) {
    int rows = std::min(bandRows, static_cast<int>(part.bottom) - top);
    BackBuffer canvas(width * smoothing, rows * smoothing);
    DrawOnCanvas(canvas, {part.left, top}, draw, smoothing);
    ScaleDown(canvas, layer, smoothing, {part.left, top});
  }
}

// Every column of `plain` becomes a copy of its first.
void CopyFirstColumnAcross(BackBuffer& layer, RECT plain) {
  for (int y = plain.top; y < plain.bottom; ++y) {
    uint32_t* row = layer.Pixels() + y * layer.Width();
    std::fill(row + plain.left + 1, row + plain.right, row[plain.left]);
  }
}

}  // namespace

std::unique_ptr<BackBuffer> DrawLayer(int width, int height, const SkinFunction& draw, int smoothing, RECT plain,
                                      RECT detail) {
  StartupStep step("draw layer", static_cast<long>(width) * height * smoothing * smoothing);
  auto layer = std::make_unique<BackBuffer>(width, height);
  if (smoothing <= 1) {
    DrawOnCanvas(*layer, {0, 0}, draw, 1);
    return layer;
  }
  RECT bounds = layer->Bounds();
  IntersectRect(&plain, &plain, &bounds);
  if (IsRectEmpty(&plain)) {
    DrawPart(*layer, bounds, draw, smoothing);
    return layer;
  }
  // Round the plain block, everything; inside it, its first column only,
  // drawn with what lies left of it: under Wine each GDI+ drawing costs
  // about as much as its whole path, however little of it the canvas holds.
  const RECT parts[] = {
      {0, 0, bounds.right, plain.top},
      {0, plain.top, plain.left + 1, plain.bottom},
      {plain.right, plain.top, bounds.right, plain.bottom},
      {0, plain.bottom, bounds.right, bounds.bottom},
  };
  for (const RECT& part : parts) DrawPart(*layer, part, draw, smoothing);
  CopyFirstColumnAcross(*layer, plain);
  IntersectRect(&detail, &detail, &plain);
  DrawPart(*layer, detail, draw, smoothing);
  return layer;
}

void BlendLayer(const Canvas& canvas, const BackBuffer& layer, uint8_t transparency) {
  if (transparency == 0) return;
  BLENDFUNCTION blend{AC_SRC_OVER, 0, transparency, AC_SRC_ALPHA};
  GdiAlphaBlend(canvas.Dc(), 0, 0, layer.Width(), layer.Height(), layer.Dc(), 0, 0, layer.Width(), layer.Height(),
                blend);
}

const BackBuffer& SkinCache::Layer(int variant, int width, int height, const SkinFunction& draw, RECT plain,
                                   RECT detail) {
  std::unique_ptr<BackBuffer>& layer = layers_[variant];
  if (!layer || layer->Width() != width || layer->Height() != height)
    layer = DrawLayer(width, height, draw, kSkinSmoothing, plain, detail);
  return *layer;
}

void SkinCache::Clear() {
  for (std::unique_ptr<BackBuffer>& layer : layers_) layer.reset();
}

// The corner's own columns, a pen's half width and smoothing's reach past them.
RECT BetweenCorners(int width, int height, float radius) {
  int clear = static_cast<int>(radius) + 2;
  return {clear, 0, width - clear, height};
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
