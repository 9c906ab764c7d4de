// The current local time and its text, as the progress log shows it.
#pragma once

#include "text.h"

struct DateTime {
  int year, month, day;
  int hour, minute, second;
};

// The current local date and time, to the whole second.
DateTime CurrentTime();

// "2016年7月17日9时5分": no padding, and trailing parts that are zero dropped.
Text ToText(const DateTime& time);
