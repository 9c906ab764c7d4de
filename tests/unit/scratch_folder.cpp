#include "scratch_folder.h"

#include <shellapi.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
std::atomic<int> gCount{0};
}

ScratchFolder::ScratchFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + L"vantrel_test_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                        std::to_wstring(gCount++) + L"\\";
  CreateDirectoryW(folder.c_str(), nullptr);
  path_ = GbkFromWide(folder);
}

ScratchFolder::~ScratchFolder() {
  std::wstring folder = WideFromGbk(path_);
  folder.pop_back();
  folder.push_back(L'\0');  // SHFileOperation wants a double-terminated list
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = folder.c_str();
  operation.fFlags = FOF_NO_UI;
  SHFileOperationW(&operation);
}

void ScratchFolder::WriteFile(const Text& name, const std::string& bytes) const {
  std::ofstream file(std::filesystem::path(WideFromGbk(path_ + name)), std::ios::binary);
  file << bytes;
}

std::string ScratchFolder::ReadFile(const Text& name) const {
  std::ifstream file(std::filesystem::path(WideFromGbk(path_ + name)), std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}
