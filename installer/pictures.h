// The pictures the windows carry, laid into the image by the build.
#pragma once

#include "byte_set.h"

extern "C" {
extern const ByteSet InstallerBackgroundJpeg;
extern const ByteSet BusyAnimationGif;
extern const ByteSet CaptionMinimiseNormalPng, CaptionMinimiseHoverPng, CaptionMinimisePressedPng;
extern const ByteSet CaptionMaximiseNormalPng, CaptionMaximiseHoverPng, CaptionMaximisePressedPng;
extern const ByteSet CaptionRestoreNormalPng, CaptionRestoreHoverPng, CaptionRestorePressedPng;
extern const ByteSet CaptionCloseNormalPng, CaptionCloseHoverPng, CaptionClosePressedPng;
}
