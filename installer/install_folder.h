// The install folder: the content of the folder box, offered from the INI
// record of the last install and changed through the folder dialog.
#pragma once

#include "op_result.h"
#include "text.h"

constexpr char DefaultInstallFolder[] = "C:\\Program Files\\Vantrelkit\\";

struct IniRecord {
  const char* file;
  const char* section;
  const char* key;
};
constexpr IniRecord InstallFolderRecord{"C:\\WINDOWS\\vntl.ini", "vntlqbraz", "azml"};

void OnMainWindowCreated();
void OnBrowseClicked();
void ApplyBrowsedFolder();

// The install folder for a folder the dialog gave: the product's own folder
// inside it, whose name follows a drive root's backslash directly.
Text ComposeInstallFolder(const Text& browsedFolder);

// The folder box's text, read afresh at every use.
Text InstallFolder();

// Records the folder box's text in the INI file.
OpResult RecordInstallFolder();
