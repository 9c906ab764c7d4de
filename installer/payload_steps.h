// Running one row of the payload catalogue by its kind and existence rule.
#pragma once

#include "payload_catalogue.h"

// Logs the step's start and end lines; false, with a failure line in place
// of the end line, when its target was left not in place.
bool RunPayloadStep(const PayloadStep& step);
