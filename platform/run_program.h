#pragma once

#include "text.h"

// Starts the program at `path`, named as the application and quoted in its
// command line, so no other file along the path can run in its place. Waits
// at most 1000 ms for it to be ready for input, never for its end. The new
// process inherits the current directory. False when it could not start.
bool RunProgram(const Text& path);
