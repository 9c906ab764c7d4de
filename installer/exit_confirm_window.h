// The small window that asks before the user leaves the installer.
#pragma once

#include "window_definition.h"

enum class ExitConfirmControl {
  ConfirmFrame,
  ConfirmQuestionLabel,
  ConfirmHintLabel,
  ConfirmExitButton,
  ConfirmCancelButton,
  Count
};

extern const WindowDefinition ExitConfirmWindow;
