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

// Whether the file goes once its last handle closes. Unlike a delete on
// close, it can be taken back.
bool MarkForRemoval(HANDLE file, bool remove) {
  FILE_DISPOSITION_INFO disposition{remove};
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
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

// A cut-short file is corrupt data that also holds the space later writes
// need. So the file is marked for removal while it is written and unmarked
// once it is whole: whatever ends the write (its failure, a cancel, the end
// of the process) takes the file with it through its own handle, never by a
// name another program may have taken meanwhile. The second handle outlives
// the first one's close, where a delayed write error may show only then.
// Where the file system refuses the mark, a failed write removes the file by
// its name once it is closed: all that is left there.
OpResult WriteBytesToFile(const Text& path, const ByteSet& bytes) {
  if (path.empty()) return {false, ERROR_PATH_NOT_FOUND};
  const std::wstring name = WideFromGbk(path);
  // Shared for removal only, so that the second handle opens; nobody else
  // reads or writes the file meanwhile.
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastErrorOr(ERROR_OPEN_FAILED);
  HANDLE keeper = ReOpenFile(file, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
  // Refused by some file systems and redirectors, and where nothing on disk
  // can be removed (a pipe): the write goes on.
  const bool marked = MarkForRemoval(file, true);
  // Opening over an existing file leaves ERROR_ALREADY_EXISTS behind, and a
  // write that runs out of space may return a short count with no code of
  // its own (Wine does): such a write counts as one onto a full disk.
  SetLastError(ERROR_SUCCESS);
  DWORD written = 0;
  const bool whole =
      bytes.length == 0 || (WriteFile(file, bytes.Bytes(), bytes.length, &written, nullptr) && written == bytes.length);
  OpResult result = whole ? OpResult::Done() : LastErrorOr(ERROR_DISK_FULL);
  if (result.done && marked && !MarkForRemoval(file, false)) result = LastErrorOr(ERROR_WRITE_FAULT);
  if (!CloseHandle(file) && result.done) {
    result = LastErrorOr(ERROR_WRITE_FAULT);
    if (keeper != INVALID_HANDLE_VALUE) MarkForRemoval(keeper, true);
  }
  if (keeper != INVALID_HANDLE_VALUE) CloseHandle(keeper);
  if (!result.done && !marked) DeleteFileW(name.c_str());
  return result;
}

OpResult RemoveFile(const Text& path) {
  if (path.empty()) return {false, ERROR_FILE_NOT_FOUND};
  if (!DeleteFileW(WideFromGbk(path).c_str())) return LastError();
  return OpResult::Done();
}
