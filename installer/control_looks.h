// The looks the two windows' controls share.
#pragma once

#include "pictures.h"
#include "window_definition.h"

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

constexpr Font kSongTypeface12{"宋体", 12};
constexpr Font kSongTypeface16{"宋体", 16};

constexpr Look kFrameLook{.font = kSongTypeface12};
constexpr Look kButtonLook{.font = kSongTypeface12, .skin = 101};
constexpr Look kTextLabelLook{.font = kSongTypeface12};
constexpr Look kGroupBoxLook{.skin = 113};
constexpr Look kCheckBoxLook{.skin = 107};
constexpr Look kEditBoxLook{.skin = 103};
constexpr Look kPictureBoxLook{};

constexpr CaptionButton kMinimiseButton{
    CaptionButtonKind::Minimise, {&CaptionMinimiseNormalPng, &CaptionMinimiseHoverPng, &CaptionMinimisePressedPng}};
constexpr CaptionButton kMaximiseButton{
    CaptionButtonKind::Maximise,
    {&CaptionMaximiseNormalPng, &CaptionMaximiseHoverPng, &CaptionMaximisePressedPng},
    {&CaptionRestoreNormalPng, &CaptionRestoreHoverPng, &CaptionRestorePressedPng}};
constexpr CaptionButton kCloseButton{
    CaptionButtonKind::Close, {&CaptionCloseNormalPng, &CaptionCloseHoverPng, &CaptionClosePressedPng}};
