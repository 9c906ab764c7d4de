#pragma once

#include "text.h"

// The system's folder dialog: folders only, with an edit field, starting at
// the desktop. The program's windows are disabled while it is up. The chosen
// folder's path, or empty on cancel or for an item with no file-system path.
Text BrowseForFolder(const Text& title);
