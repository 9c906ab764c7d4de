#include <gtest/gtest.h>

#include "text.h"

namespace {

TEST(TextRight, CountsBytesNotCharacters) {
  struct Case {
    Text text;
    int n;
    Text expected;
  };
  const Case cases[] = {
      {"C:\\", 2, ":\\"}, {"ab", 5, "ab"}, {"abc", 0, ""}, {"abc", -1, ""}, {"", 2, ""},
      {"目录", 2, "录"},  // one GBK character is two bytes
  };
  for (const Case& testCase : cases) EXPECT_EQ(TextRight(testCase.text, testCase.n), testCase.expected);
}

TEST(GbkConversion, RoundTripsChineseWhateverTheSystemCodePage) {
  const Text text = "C:\\Program Files\\安装目录\\背景音乐\\提示.txt";
  EXPECT_EQ(WideFromGbk(text), L"C:\\Program Files\\安装目录\\背景音乐\\提示.txt");
  EXPECT_EQ(GbkFromWide(WideFromGbk(text)), text);
  EXPECT_EQ(WideFromGbk(""), L"");
}

}  // namespace
