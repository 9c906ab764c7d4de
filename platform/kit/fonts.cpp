#include "fonts.h"

#include <string>
#include <vector>

#include "startup_times.h"
#include "text.h"

namespace {

constexpr char kDefaultFace[] = "宋体";
constexpr int kDefaultSize = 12;

struct CachedFont {
  std::wstring face;
  int size;
  HFONT font;
};

// Touched on the window thread only.
std::vector<CachedFont> gFonts;

}  // namespace

HFONT KitFont(const Font& font) {
  std::wstring face = WideFromGbk(font.face ? font.face : kDefaultFace);
  int size = font.size > 0 ? font.size : kDefaultSize;
  for (const CachedFont& cached : gFonts)
    if (cached.size == size && cached.face == face) return cached.font;

  StartupStep step("font", size);
  // A negative height asks for the character height, which is what the
  // definitions give in pixels.
  HFONT created = CreateFontW(-size, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  if (!created) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  gFonts.push_back({face, size, created});
  return created;
}

void ReleaseKitFonts() {
  for (const CachedFont& cached : gFonts) DeleteObject(cached.font);
  gFonts.clear();
}
