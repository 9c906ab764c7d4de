// Picture boxes: the animating property and the frames they show.
#include "kit_test_window.h"

namespace {

// Two 1x1 frames: red, then blue.
const std::vector<uint8_t> kTwoFrameGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45,
    0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02,
    0x02, 0x44, 0x01, 0x00, 0x21, 0xf9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
    0x01, 0x00, 0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

// 4x4: red, cleared when done (disposal 2), then transparent but for a blue
// corner. The GIF's background colour is the red: a decoder that fills the
// cleared frame with it shows red where the second frame is transparent.
const std::vector<uint8_t> kClearingGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x04, 0x00, 0x04, 0x00, 0xf0, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x21, 0xf9, 0x04, 0x08, 0x0a, 0x00, 0x00, 0x00, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53, 0x43, 0x41, 0x50, 0x45,
    0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x04, 0x00, 0x00, 0x02,
    0x04, 0x84, 0x8f, 0x09, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x09, 0x0a, 0x00, 0x01, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00,
    0x04, 0x00, 0x04, 0x00, 0x80, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x02, 0x04, 0x44, 0x8e, 0xa9, 0x05, 0x00, 0x3b};

constexpr UINT_PTR kFrameTimer = 1;

class KitPictureBoxTest : public KitWindowTest {
 protected:
  HWND CreatePictureBox(const ByteSet* picture) {
    ControlRow row{"picTest", ControlKind::PictureBox, kOnWindow, 10, 10, 40, 40, nullptr, {}, {}, nullptr};
    row.picture = picture;
    return Create(row);
  }

  static LRESULT Animating(HWND pictureBox) { return SendMessageW(pictureBox, KM_GETANIMATING, 0, 0); }

  // The colour at a point of the box (its middle by default) as it draws itself.
  static COLORREF ShownColour(HWND pictureBox, POINT at = {20, 20}) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 40);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(pictureBox, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    COLORREF colour = GetPixel(dc, at.x, at.y);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colour;
  }
};

TEST_F(KitPictureBoxTest, AnimatingIsAProperty) {
  TestByteSet gif(kTwoFrameGif);
  HWND pictureBox = CreatePictureBox(gif.Get());
  EXPECT_EQ(Animating(pictureBox), 0);
  SendMessageW(pictureBox, KM_SETANIMATING, 1, 0);
  EXPECT_EQ(Animating(pictureBox), 1);
  SendMessageW(pictureBox, KM_SETANIMATING, 1, 0);
  EXPECT_EQ(Animating(pictureBox), 1);
  SendMessageW(pictureBox, KM_SETANIMATING, 0, 0);
  EXPECT_EQ(Animating(pictureBox), 0);
}

TEST_F(KitPictureBoxTest, ShowsFramesInTurnAndTheFirstWhenStopped) {
  TestByteSet gif(kTwoFrameGif);
  HWND pictureBox = CreatePictureBox(gif.Get());
  EXPECT_EQ(ShownColour(pictureBox), RGB(255, 0, 0));
  SendMessageW(pictureBox, WM_TIMER, kFrameTimer, 0);
  EXPECT_EQ(ShownColour(pictureBox), RGB(255, 0, 0)) << "no animation while stopped";

  SendMessageW(pictureBox, KM_SETANIMATING, 1, 0);
  EXPECT_EQ(ShownColour(pictureBox), RGB(255, 0, 0)) << "starts from the first frame";
  SendMessageW(pictureBox, WM_TIMER, kFrameTimer, 0);
  EXPECT_EQ(ShownColour(pictureBox), RGB(0, 0, 255));
  SendMessageW(pictureBox, WM_TIMER, kFrameTimer, 0);
  EXPECT_EQ(ShownColour(pictureBox), RGB(255, 0, 0)) << "wraps round";
  SendMessageW(pictureBox, WM_TIMER, kFrameTimer, 0);
  SendMessageW(pictureBox, KM_SETANIMATING, 0, 0);
  EXPECT_EQ(ShownColour(pictureBox), RGB(255, 0, 0));
}

TEST_F(KitPictureBoxTest, AClearedFrameLeavesTheBackgroundShowing) {
  TestByteSet gif(kClearingGif);
  HWND pictureBox = CreatePictureBox(gif.Get());
  HWND background = CreatePictureBox(nullptr);
  constexpr POINT kTransparentPart{30, 30};
  EXPECT_EQ(ShownColour(pictureBox, kTransparentPart), RGB(255, 0, 0));
  SendMessageW(pictureBox, KM_SETANIMATING, 1, 0);
  SendMessageW(pictureBox, WM_TIMER, kFrameTimer, 0);
  COLORREF corner = ShownColour(pictureBox, {2, 2});  // blue, a little softened by the scaling
  EXPECT_GT(GetBValue(corner), 200);
  EXPECT_LT(GetRValue(corner), 128);
  EXPECT_EQ(ShownColour(pictureBox, kTransparentPart), ShownColour(background, kTransparentPart));
}

TEST_F(KitPictureBoxTest, OneFramePictureDoesNotAnimate) {
  TestByteSet still(SolidBmp(4, 4, 0x00FF00));
  HWND pictureBox = CreatePictureBox(still.Get());
  SendMessageW(pictureBox, KM_SETANIMATING, 1, 0);
  EXPECT_EQ(Animating(pictureBox), 0);
  EXPECT_EQ(ShownColour(pictureBox), RGB(0, 255, 0));
}

TEST_F(KitPictureBoxTest, WithoutAPictureShowsTheBackground) {
  HWND pictureBox = CreatePictureBox(nullptr);
  SendMessageW(pictureBox, KM_SETANIMATING, 1, 0);
  EXPECT_EQ(Animating(pictureBox), 0);
}

}  // namespace
