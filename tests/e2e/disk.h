// The disk as the tests see it: whole files as bytes, and whole folders.
#pragma once

#include <optional>
#include <string>
#include <vector>

std::optional<std::string> ReadFileBytes(const std::wstring& path);
bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
bool PathExists(const std::wstring& path);
bool IsFolder(const std::wstring& path);
// Makes the folder and any missing parents.
bool MakeFolders(const std::wstring& path);
// Removes a file, or a folder with everything in it; nothing when missing.
void RemoveTree(const std::wstring& path);
// The names in a folder, sorted, without "." and "..".
std::vector<std::wstring> FolderEntries(const std::wstring& folder);
