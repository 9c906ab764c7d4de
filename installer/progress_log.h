// The running account of the install in the log box.
#pragma once

#include "date_time.h"
#include "text.h"

// Appends the current date-time text followed directly by the message, which
// carries its own CR LF.
void AppendLogLine(const Text& message);

// The line that stands in place of a step's end line when its target was
// left not in place.
Text FailureMessage(const Text& path, unsigned long error);
