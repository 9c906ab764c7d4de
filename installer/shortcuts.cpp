#include "shortcuts.h"

#include "file_ops.h"
#include "install_folder.h"
#include "progress_log.h"
#include "shell_link.h"

namespace {

constexpr char kDesktopLinkDone[] = " 桌面快捷方式创建完毕\r\n";

// The links go to the account that installs: its own desktop, Start menu
// and Quick Launch, as the system names them.
Text DesktopLink() { return SpecialFolderPath(kDesktopFolder) + "Vantrelkit"; }
Text StartMenuFolder() { return SpecialFolderPath(kProgramsFolder) + "Vantrelkit"; }
Text QuickLaunchFolder() {
  return SpecialFolderPath(kAppDataFolder) + "Microsoft\\Internet Explorer\\Quick Launch\\";
}

Text MainProgram() { return InstallFolder() + "Vantrelkit.exe"; }

// Saves one link; a link that was not saved gets its failure line at once.
bool SaveLink(const Text& linkName, const Text& target) {
  OpResult saved = CreateShortcut(linkName, target);
  if (!saved.done) AppendLogLine(FailureMessage(ShortcutFileName(linkName), saved.error));
  return saved.done;
}

bool CreateDesktopLink() {
  if (!FileExists(DesktopLink())) return SaveLink(DesktopLink(), MainProgram());
  RemoveFile(DesktopLink());
  bool saved = SaveLink(DesktopLink(), MainProgram());
  if (saved) AppendLogLine(kDesktopLinkDone);
  return saved;
}

bool CreateStartMenuLink() {
  if (FileExists(StartMenuFolder()))
    RemoveFile(StartMenuFolder() + "\\Vantrelkit");
  else
    CreateFolder(StartMenuFolder());
  return SaveLink(StartMenuFolder() + "\\Vantrelkit", MainProgram());
}

// The Quick Launch folder is never created: where it is missing, so are its links.
bool CreateQuickLaunchLinks() {
  if (FileExists(QuickLaunchFolder() + "Vantrelkit")) RemoveFile(QuickLaunchFolder() + "Vantrelkit");
  bool mainSaved = SaveLink(QuickLaunchFolder() + "Vantrelkit", MainProgram());
  bool uninstallSaved = SaveLink(QuickLaunchFolder() + "Uninstall", InstallFolder() + "Uninstall.exe");
  return mainSaved && uninstallSaved;
}

}  // namespace

bool CreateShortcuts() {
  AppendLogLine(" 开始创建桌面快捷方式\r\n");
  bool desktopSaved = CreateDesktopLink();
  bool startMenuSaved = CreateStartMenuLink();
  bool quickLaunchSaved = CreateQuickLaunchLinks();
  if (desktopSaved) AppendLogLine(kDesktopLinkDone);
  return desktopSaved && startMenuSaved && quickLaunchSaved;
}
