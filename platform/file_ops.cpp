#include "file_ops.h"

#include <windows.h>

namespace {

OpResult LastError() { return {false, GetLastError()}; }

bool EndsInSeparator(const Text& path) { return !path.empty() && (path.back() == '\\' || path.back() == '/'); }

}  // namespace

bool FileExists(const Text& path) {
  if (path.empty() || EndsInSeparator(path) || path.find_first_of("*?") != Text::npos) return false;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(WideFromGbk(path).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

bool FolderExists(const Text& path) {
  if (path.empty()) return false;
  DWORD attributes = GetFileAttributesW(WideFromGbk(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

OpResult CreateFolder(const Text& path) {
  if (path.empty()) return {false, ERROR_PATH_NOT_FOUND};
  if (!CreateDirectoryW(WideFromGbk(path).c_str(), nullptr)) return LastError();
  return OpResult::Done();
}

OpResult WriteBytesToFile(const Text& path, const ByteSet& bytes) {
  if (path.empty()) return {false, ERROR_PATH_NOT_FOUND};
  HANDLE file = CreateFileW(WideFromGbk(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastError();
  OpResult result = OpResult::Done();
  DWORD written = 0;
  if (bytes.length > 0 && (!WriteFile(file, bytes.Bytes(), bytes.length, &written, nullptr) || written != bytes.length))
    result = LastError();
  CloseHandle(file);
  return result;
}

OpResult RemoveFile(const Text& path) {
  if (path.empty()) return {false, ERROR_FILE_NOT_FOUND};
  if (!DeleteFileW(WideFromGbk(path).c_str())) return LastError();
  return OpResult::Done();
}
