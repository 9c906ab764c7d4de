#include "program_state.h"

std::atomic<int> InstallStarted{0};
std::optional<Text> BrowsedFolder;

// Both values start in their static initial state; nothing more to set up.
void InitGlobals() {}

void ReleaseBrowseResult() { BrowsedFolder.reset(); }
