// The least an install's file work can cost: the payload's bytes, read
// beforehand, written with one CreateFileW and one WriteFile per file
// (disk.h's WriteFileBytes) into the folder shape an install makes.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct LoadedFile {
  std::wstring target;  // relative to the install folder, as an install names it
  std::string bytes;
};

// The payload files as the build made them; nothing when one is missing.
std::optional<std::vector<LoadedFile>> LoadPayload();
// Makes folder (ending in "\", its parent there) and the sub-folders the
// targets name, and writes the files; the time taken in ms, or nothing when
// a folder or a file could not be made.
std::optional<double> TimePlainWrite(const std::vector<LoadedFile>& files, const std::wstring& folder);
