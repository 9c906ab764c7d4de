#include "text.h"

#include <windows.h>

namespace {
constexpr UINT kGbkCodePage = 936;
}

std::wstring WideFromGbk(const Text& text) {
  if (text.empty()) return {};
  int length = MultiByteToWideChar(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

Text GbkFromWide(const std::wstring& wide) {
  if (wide.empty()) return {};
  int length = WideCharToMultiByte(kGbkCodePage, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  Text text(length, '\0');
  WideCharToMultiByte(kGbkCodePage, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
  return text;
}

Text TextRight(const Text& text, int n) {
  if (n <= 0) return {};
  if (static_cast<size_t>(n) >= text.size()) return text;
  return text.substr(text.size() - n);
}
