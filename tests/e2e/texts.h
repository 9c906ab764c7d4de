// Text conversions the driver needs: GBK for the installer's file contents,
// UTF-8 for readable failure messages.
#pragma once

#include <string>
#include <string_view>

std::string GbkBytes(std::wstring_view text);
std::wstring WideFromGbk(std::string_view bytes);
std::string Utf8(std::wstring_view text);

// GoogleTest prints wide strings as escapes; compared as UTF-8 a failure reads as text.
#define EXPECT_TEXT_EQ(actual, expected) EXPECT_EQ(Utf8(actual), Utf8(expected))
