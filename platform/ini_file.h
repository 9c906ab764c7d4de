// One value of a Windows profile (INI) file. The A profile functions carry
// the GBK bytes through unchanged whatever the system's code page is.
#pragma once

#include "op_result.h"
#include "text.h"

// The key's value, at most 10,239 bytes of it; `fallback` when the file
// cannot be read or has no such section or key. Leading blanks and control
// characters of the file name, section and key are skipped; if one of them is
// then empty the result is empty and nothing is read.
Text ReadIniValue(const Text& file, const Text& section, const Text& key, const Text& fallback);

// Sets the key, creating the file and section when missing; other keys stay.
OpResult WriteIniValue(const Text& file, const Text& section, const Text& key, const Text& value);
