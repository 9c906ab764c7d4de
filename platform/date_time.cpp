#include "date_time.h"

#include <windows.h>

DateTime CurrentTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// wsprintfA copies the GBK bytes of the formats as they are (no trail byte is
// a '%'); the C library's formatted printing would bring its floating-point
// machinery into the image for a few whole numbers.
Text ToText(const DateTime& time) {
  char text[96];
  int length = wsprintfA(text, "%d年%d月%d日", time.year, time.month, time.day);
  char* rest = text + length;
  if (time.second != 0)
    wsprintfA(rest, "%d时%d分%d秒", time.hour, time.minute, time.second);
  else if (time.minute != 0)
    wsprintfA(rest, "%d时%d分", time.hour, time.minute);
  else if (time.hour != 0)
    wsprintfA(rest, "%d时", time.hour);
  return text;
}
