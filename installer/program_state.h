// The installer's only program-wide values outside its controls.
#pragma once

#include <atomic>
#include <optional>

#include "text.h"

// 1 once the install worker has begun; the window thread reads it when the
// user asks to close.
extern std::atomic<int> InstallStarted;

// The result of the latest folder dialog, or none before the first one.
extern std::optional<Text> BrowsedFolder;

void InitGlobals();
void ReleaseBrowseResult();
