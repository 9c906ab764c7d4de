#include "texts.h"

#include <windows.h>

namespace {

constexpr UINT kGbk = 936;

std::string Narrow(UINT codePage, std::wstring_view text) {
  if (text.empty()) return {};
  int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(length, '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

}  // namespace

std::string GbkBytes(std::wstring_view text) { return Narrow(kGbk, text); }

std::string Utf8(std::wstring_view text) { return Narrow(CP_UTF8, text); }

std::wstring WideFromGbk(std::string_view bytes) {
  if (bytes.empty()) return {};
  int length = MultiByteToWideChar(kGbk, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(length, L'\0');
  MultiByteToWideChar(kGbk, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
  return text;
}
