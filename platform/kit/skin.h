// Skins: the kit's built-in looks, drawn with GDI+ into premultiplied
// layers and blended over a control's background at its transparency.
#pragma once

#include <windows.h>
// GDI+ needs the property types that WIN32_LEAN_AND_MEAN leaves out.
#include <objidl.h>
#include <gdiplus.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "back_buffer.h"

using SkinFunction = std::function<void(Gdiplus::Graphics&)>;

constexpr int kSkinSmoothing = 4;

// A premultiplied layer drawn with GDI+: a skin, a picture. Drawn
// `smoothing` times larger and scaled down, its curves have smooth edges
// even where GDI+ draws them aliased (Wine). Where every column of the block
// `plain` is the same as its first (a flat fill or a top-to-bottom gradient
// between straight edges), that column alone is drawn and copied across;
// `detail`, a part of it that is not plain, is then drawn in full over it.
std::unique_ptr<BackBuffer> DrawLayer(int width, int height, const SkinFunction& draw, int smoothing = kSkinSmoothing,
                                      RECT plain = {}, RECT detail = {});

// Blends a premultiplied layer over `buffer` at a control's transparency
// (0 transparent .. 255 opaque).
void BlendLayer(const Canvas& canvas, const BackBuffer& layer, uint8_t transparency);

// A control's skins, drawn once per look (`variant`, 0 to 7) and size.
class SkinCache {
 public:
  static constexpr int kVariants = 8;  // the most a kind has: the check box's looks
  const BackBuffer& Layer(int variant, int width, int height, const SkinFunction& draw, RECT plain = {},
                          RECT detail = {});
  void Clear();

 private:
  std::unique_ptr<BackBuffer> layers_[kVariants];
};

Gdiplus::Color ArgbOf(uint32_t argb);
// A rounded rectangle path; radius 0 gives square corners.
void AddRoundedRect(Gdiplus::GraphicsPath& path, Gdiplus::RectF box, float radius);
// The columns of a width x height skin that lie clear of its rounded
// corners: the plain block of a rounded face.
RECT BetweenCorners(int width, int height, float radius);
