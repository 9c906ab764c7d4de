// Pictures of the screen for people to look at after a run.
#pragma once

#include <string>

// Saves the whole primary screen as <ScreenshotFolder()>\<name>.png.
bool SaveScreenshot(const std::wstring& name);
