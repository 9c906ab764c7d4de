#include <gtest/gtest.h>

#include "date_time.h"

namespace {

struct DateTimeCase {
  DateTime time;
  const char* text;
};

// Trailing parts that are zero are dropped; inner zeros stay; nothing is padded.
const DateTimeCase kCases[] = {
    {{2016, 7, 17, 9, 5, 0}, "2016年7月17日9时5分"},
    {{2016, 7, 17, 9, 0, 7}, "2016年7月17日9时0分7秒"},
    {{2016, 7, 17, 9, 0, 0}, "2016年7月17日9时"},
    {{2016, 7, 17, 0, 0, 0}, "2016年7月17日"},
    {{2016, 7, 17, 0, 5, 0}, "2016年7月17日0时5分"},
    {{2016, 7, 17, 0, 0, 30}, "2016年7月17日0时0分30秒"},
    {{2016, 12, 31, 23, 59, 59}, "2016年12月31日23时59分59秒"},
    {{2016, 7, 5, 14, 30, 0}, "2016年7月5日14时30分"},
};

TEST(DateTimeText, FollowsTheLogFormat) {
  for (const DateTimeCase& testCase : kCases) EXPECT_EQ(ToText(testCase.time), testCase.text);
}

TEST(DateTimeText, CurrentTimeIsAPlausibleLocalTime) {
  DateTime now = CurrentTime();
  EXPECT_GE(now.year, 2020);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
}

}  // namespace
