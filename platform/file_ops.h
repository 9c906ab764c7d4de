// The file operations the installer stands on. Paths are GBK texts; a
// relative one resolves against the current directory.
#pragma once

#include "byte_set.h"
#include "op_result.h"
#include "text.h"

// True when a file or folder of that name exists. A name ending in a
// separator, or holding a wildcard, is reported missing.
bool FileExists(const Text& path);

// Makes one folder, the last part of the path; a trailing separator is
// allowed. Fails when it exists already or its parent is missing.
OpResult CreateFolder(const Text& path);

// Writes exactly the byte set's bytes, in one write straight from the image,
// creating the file or cutting it to length 0 first; nobody else may read or
// write it meanwhile. The file is whole or gone: a write cut short (a full
// disk, a cancel), a failed close or the process ending mid-write removes it;
// a file that cannot be opened is left as it was. A failure's code is never 0.
OpResult WriteBytesToFile(const Text& path, const ByteSet& bytes);

// Deletes a file; a folder, a read-only file or one in use stays.
OpResult RemoveFile(const Text& path);

// Whether a folder of that name exists (a trailing separator allowed).
bool FolderExists(const Text& path);
