// Skin layers drawn in parts, their plain block copied from one column and
// any detail in it drawn over the copy, look as when drawn whole. GDI+ rounds a gradient by where its canvas begins, so
// a row may come out a level apart; edges crossing a part's border, two.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "kit/kit.h"
#include "kit/skin.h"

namespace {

struct LayerCase {
  const char* name;
  int width, height;
  RECT plain;
  SkinFunction draw;
  RECT detail = {};
};

void DrawRoundedFace(Gdiplus::Graphics& graphics, int width, int height, float radius) {
  Gdiplus::GraphicsPath path;
  AddRoundedRect(path, Gdiplus::RectF(0.5f, 0.5f, width - 1.0f, height - 1.0f), radius);
  Gdiplus::LinearGradientBrush fill(Gdiplus::RectF(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                    ArgbOf(0xFFFFFFFF), ArgbOf(0xFF2F78C4), Gdiplus::LinearGradientModeVertical);
  graphics.FillPath(&fill, &path);
  Gdiplus::Pen border(ArgbOf(0xFF4A86C0), 1);
  graphics.DrawPath(&border, &path);
}

// A translucent fill whose border has a gap at the top, left of the middle.
void DrawGappedFrame(Gdiplus::Graphics& graphics, int width, int height) {
  Gdiplus::GraphicsPath path;
  AddRoundedRect(path, Gdiplus::RectF(0.5f, 6.5f, width - 1.0f, height - 7.0f), 6);
  Gdiplus::SolidBrush fill(ArgbOf(0x8CFFFFFF));
  graphics.FillPath(&fill, &path);
  graphics.ExcludeClip(Gdiplus::Rect(12, 0, 60, 13));
  Gdiplus::Pen border(ArgbOf(0xFF9DB4CA), 1);
  graphics.DrawPath(&border, &path);
}

// A small box at the left of a wide, otherwise empty layer.
void DrawBoxAtLeft(Gdiplus::Graphics& graphics) {
  Gdiplus::GraphicsPath path;
  AddRoundedRect(path, Gdiplus::RectF(1.5f, 9.5f, 13, 13), 2.5f);
  Gdiplus::SolidBrush fill(ArgbOf(0xFF4A94DA));
  graphics.FillPath(&fill, &path);
}

const LayerCase kCases[] = {
    {"gradient face", 176, 40, BetweenCorners(176, 40, 4),
     [](Gdiplus::Graphics& graphics) { DrawRoundedFace(graphics, 176, 40, 4); }},
    // Tall enough to be drawn in several bands.
    {"tall gradient face", 300, 400, BetweenCorners(300, 400, 6),
     [](Gdiplus::Graphics& graphics) { DrawRoundedFace(graphics, 300, 400, 6); }},
    {"frame with a gap above its plain block", 504, 272, RECT{8, 13, 496, 272},
     [](Gdiplus::Graphics& graphics) { DrawGappedFrame(graphics, 504, 272); }},
    {"frame with a gap as the plain block's detail", 504, 272, BetweenCorners(504, 272, 6),
     [](Gdiplus::Graphics& graphics) { DrawGappedFrame(graphics, 504, 272); }, RECT{11, 0, 73, 13}},
    {"box in an empty row", 152, 32, RECT{17, 0, 152, 32}, DrawBoxAtLeft},
    {"plain block past the layer", 152, 32, RECT{17, -5, 400, 50}, DrawBoxAtLeft},
};

int ChannelDifference(uint32_t a, uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    int channelA = static_cast<int>((a >> shift) & 0xFF), channelB = static_cast<int>((b >> shift) & 0xFF);
    largest = std::max(largest, std::abs(channelA - channelB));
  }
  return largest;
}

TEST(KitSkinLayerTest, APlainBlockLooksAsTheWholeDrawing) {
  ASSERT_TRUE(StartKit());
  for (const LayerCase& layerCase : kCases) {
    SCOPED_TRACE(layerCase.name);
    auto whole = DrawLayer(layerCase.width, layerCase.height, layerCase.draw);
    auto parted = DrawLayer(layerCase.width, layerCase.height, layerCase.draw, kSkinSmoothing, layerCase.plain,
                             layerCase.detail);
    int pastRounding = 0, largest = 0, opaqueOrTinted = 0;
    for (int index = 0; index < layerCase.width * layerCase.height; ++index) {
      int difference = ChannelDifference(whole->Pixels()[index], parted->Pixels()[index]);
      pastRounding += difference > 1;
      largest = std::max(largest, difference);
      opaqueOrTinted += whole->Pixels()[index] != 0;
    }
    EXPECT_GT(opaqueOrTinted, 0) << "the skin drew nothing";
    EXPECT_LE(largest, 2);
    EXPECT_LE(pastRounding, 16) << "more than the edges where parts meet";
  }
}

}  // namespace
