#include "exit_confirm_window.h"

#include "control_looks.h"
#include "exit_confirmation.h"

namespace {

using enum ControlKind;

constexpr Look kHintLabelLook{
    .font = kSongTypeface12, .textColour = kMagenta, .hoverEffect = true, .hoverColour = kBlue, .pressedColour = kRed};

constexpr CaptionButton kCaptionButtons[] = {kMinimiseButton, kMaximiseButton, kCloseButton};
constexpr int kBuiltInFrameBackground = 100;
constexpr FrameLook kConfirmFrame{nullptr, kBuiltInFrameBackground, kCaptionButtons, true, true};

constexpr StartState kVisible{};

constexpr ControlRow kControls[] = {
    // form name   kind         parent     place     size      text                               look            state     handler
    {"窗口EX1", WindowFrame, kOnWindow, 0, 0,     48, 48,   nullptr,                           kFrameLook,     kVisible, nullptr, &kConfirmFrame},
    {"标签EX1", Label,       kOnWindow, 2, 0,     120, 32,  "是否确定退出安装？",               kTextLabelLook, kVisible, nullptr},
    {"标签EX2", Label,       kOnWindow, 47, 40,   241, 32,  "点击退出您将结束Vantrelkit的安装", kHintLabelLook, kVisible, nullptr},
    {"按钮EX1", Button,      kOnWindow, 23, 82,   136, 48,  "退出",                             kButtonLook,    kVisible, OnConfirmExitClicked},
    {"按钮EX2", Button,      kOnWindow, 180, 82,  136, 48,  "取消",                             kButtonLook,    kVisible, OnConfirmCancelClicked},
};
static_assert(std::size(kControls) == static_cast<size_t>(ExitConfirmControl::Count));

}  // namespace

const WindowDefinition ExitConfirmWindow{
    {
        .title = "",
        .width = 338,
        .height = 144,
        .storedLeft = 50,
        .storedTop = 50,
        .showState = ShowState::Centred,
        .minimiseBox = true,
        .maximiseBox = false,
        .escCloses = true,
        .showInTaskbar = true,
        .created = nullptr,
        .canClose = nullptr,
    },
    kControls,
};
