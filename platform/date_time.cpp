#include "date_time.h"

#include <windows.h>

#include <cstdio>

DateTime CurrentTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

Text ToText(const DateTime& time) {
  char text[96];
  int length = std::snprintf(text, sizeof text, "%d年%d月%d日", time.year, time.month, time.day);
  char* rest = text + length;
  size_t room = sizeof text - length;
  if (time.second != 0)
    std::snprintf(rest, room, "%d时%d分%d秒", time.hour, time.minute, time.second);
  else if (time.minute != 0)
    std::snprintf(rest, room, "%d时%d分", time.hour, time.minute);
  else if (time.hour != 0)
    std::snprintf(rest, room, "%d时", time.hour);
  return text;
}
