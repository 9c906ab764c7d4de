#include "install_folder.h"

#include "browse_folder.h"
#include "file_ops.h"
#include "ini_file.h"
#include "installer_window.h"
#include "program_state.h"
#include "work_under_way.h"

using enum InstallerControl;

namespace {

void SetInstallFolder(const Text& folder) { WriteUnitProperty(Of(InstallFolderBox), TextProperty::Content, folder); }

}  // namespace

Text InstallFolder() { return ReadUnitProperty(Of(InstallFolderBox), TextProperty::Content); }

// Offers the folder of the last install; the window is then shown as it is.
void OnMainWindowCreated() {
  if (FileExists(InstallFolderRecord.file))
    SetInstallFolder(ReadIniValue(InstallFolderRecord.file, InstallFolderRecord.section, InstallFolderRecord.key,
                                  DefaultInstallFolder));
  WriteUnitProperty(kInstallerWindowItself, NumberProperty::ShowState, static_cast<int>(ShowState::Normal));
}

void OnBrowseClicked() {
  BrowsedFolder = BrowseForFolder("选择安装目录");
  if (!BrowsedFolder->empty()) ApplyBrowsedFolder();
}

void ApplyBrowsedFolder() { SetInstallFolder(ComposeInstallFolder(*BrowsedFolder)); }

// Byte test: ':' is never a GBK trail byte, so no double-byte name counts as a root.
Text ComposeInstallFolder(const Text& browsedFolder) {
  bool isDriveRoot = TextRight(browsedFolder, 2) == ":\\";
  return browsedFolder + (isDriveRoot ? "Vantrelkit\\" : "\\Vantrelkit\\");
}

// The profile functions rewrite the whole file: one cut short could lose its
// other keys, so the program's end lets the write finish.
OpResult RecordInstallFolder() {
  const Text folder = InstallFolder();
  WorkUnderWay finishedBeforeExit;
  return WriteIniValue(InstallFolderRecord.file, InstallFolderRecord.section, InstallFolderRecord.key, folder);
}
