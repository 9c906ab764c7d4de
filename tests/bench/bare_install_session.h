// The bare install program (bare_install.cpp), run and timed as the
// installer's install phase is: from its first log text on screen to its
// done button. A step that cannot be taken throws CannotMeasure.
#pragma once

#include <string>

// Writes into folder (no "\" at its end); replays the log lines in linesFile.
double TimeBareInstall(const std::wstring& folder, const std::wstring& linesFile);
