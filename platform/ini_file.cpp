#include "ini_file.h"

#include <windows.h>

namespace {

constexpr DWORD kValueBufferSize = 10240;

Text SkipLeadingBlanks(const Text& text) {
  size_t start = 0;
  while (start < text.size() && static_cast<unsigned char>(text[start]) >= 0x01 &&
         static_cast<unsigned char>(text[start]) <= 0x20)
    ++start;
  return text.substr(start);
}

}  // namespace

Text ReadIniValue(const Text& file, const Text& section, const Text& key, const Text& fallback) {
  Text fileName = SkipLeadingBlanks(file), sectionName = SkipLeadingBlanks(section), keyName = SkipLeadingBlanks(key);
  if (fileName.empty() || sectionName.empty() || keyName.empty()) return {};
  Text value(kValueBufferSize, '\0');
  DWORD length = GetPrivateProfileStringA(sectionName.c_str(), keyName.c_str(), fallback.c_str(), value.data(),
                                          kValueBufferSize, fileName.c_str());
  value.resize(length);
  return value;
}

OpResult WriteIniValue(const Text& file, const Text& section, const Text& key, const Text& value) {
  if (!WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()))
    return {false, GetLastError()};
  return OpResult::Done();
}
