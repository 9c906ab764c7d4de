#include "plain_write.h"

#include <windows.h>

#include <set>

#include "build_paths.h"
#include "disk.h"
#include "expected_install.h"
#include "stopwatch.h"

std::optional<std::vector<LoadedFile>> LoadPayload() {
  std::vector<LoadedFile> files;
  for (const PayloadFile& file : kPayloadFiles) {
    std::optional<std::string> bytes = ReadFileBytes(PayloadFolder() + L"\\" + file.builtFile);
    if (!bytes || bytes->size() != file.length) return std::nullopt;
    files.push_back({file.target, std::move(*bytes)});
  }
  return files;
}

// Each sub-folder is made just before its first file, as an install does.
std::optional<double> TimePlainWrite(const std::vector<LoadedFile>& files, const std::wstring& folder) {
  const Stopwatch clock;
  if (!CreateDirectoryW(folder.c_str(), nullptr)) return std::nullopt;
  std::set<std::wstring> madeFolders;
  for (const LoadedFile& file : files) {
    size_t separator = file.target.rfind(L'\\');
    bool inNewSubFolder =
        separator != std::wstring::npos && madeFolders.insert(file.target.substr(0, separator)).second;
    if (inNewSubFolder && !CreateDirectoryW((folder + file.target.substr(0, separator)).c_str(), nullptr))
      return std::nullopt;
    if (!WriteFileBytes(folder + file.target, file.bytes)) return std::nullopt;
  }
  return clock.ElapsedMs();
}
