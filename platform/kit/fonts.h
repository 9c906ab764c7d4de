// The kit's fonts, created once per face and size and kept until StopKit.
#pragma once

#include <windows.h>

#include "../window_definition.h"

HFONT KitFont(const Font& font);
void ReleaseKitFonts();
