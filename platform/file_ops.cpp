#include "file_ops.h"

#include <windows.h>

namespace {

OpResult LastError() { return {false, GetLastError()}; }

// The system's code where it gives one; a failure is never reported as 0,
// which means success.
OpResult LastErrorOr(DWORD fallback) {
  DWORD error = GetLastError();
  return {false, error != ERROR_SUCCESS ? error : fallback};
}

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
  const std::wstring name = WideFromGbk(path);
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrorOr(ERROR_OPEN_FAILED);
  // Opening over an existing file leaves ERROR_ALREADY_EXISTS behind, and a
  // write that runs out of space may return a short count with no code of
  // its own (Wine does): such a write counts as one onto a full disk.
  SetLastError(ERROR_SUCCESS);
  DWORD written = 0;
  const bool whole =
      bytes.length == 0 || (WriteFile(file, bytes.Bytes(), bytes.length, &written, nullptr) && written == bytes.length);
  const OpResult result = whole ? OpResult::Done() : LastErrorOr(ERROR_DISK_FULL);
  CloseHandle(file);
  // A cut-short file is corrupt data that also holds the space the later
  // writes need; any older file of that name was emptied at the open already.
  if (!result.done) DeleteFileW(name.c_str());
  return result;
}

OpResult RemoveFile(const Text& path) {
  if (path.empty()) return {false, ERROR_FILE_NOT_FOUND};
  if (!DeleteFileW(WideFromGbk(path).c_str())) return LastError();
  return OpResult::Done();
}
