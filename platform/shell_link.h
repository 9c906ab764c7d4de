// Shell links (.lnk files) and the user's special folders.
#pragma once

#include "op_result.h"
#include "text.h"

// Saves a link to `target` under `linkName`, with ".lnk" appended unless the
// name holds a "." anywhere; a file of that name is replaced. The calling
// thread must have COM initialised (see ComApartment).
OpResult CreateShortcut(const Text& linkName, const Text& target);

// The name CreateShortcut saves a link under.
Text ShortcutFileName(const Text& linkName);

// A special folder of the current user (a CSIDL number). The folder is never
// created.
struct SpecialFolder {
  Text path;            // always ending in "\"; empty when the system cannot say
  unsigned long error;  // then why: the system's code, or ERROR_PATH_NOT_FOUND
};
SpecialFolder SpecialFolderPath(int folder);

constexpr int kDesktopFolder = 0x0010;   // CSIDL_DESKTOPDIRECTORY
constexpr int kProgramsFolder = 0x0002;  // CSIDL_PROGRAMS: the Start menu's programs
constexpr int kAppDataFolder = 0x001a;   // CSIDL_APPDATA
