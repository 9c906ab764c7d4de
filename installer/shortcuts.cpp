#include "shortcuts.h"

#include "file_ops.h"
#include "install_folder.h"
#include "progress_log.h"
#include "shell_link.h"
#include "work_under_way.h"

namespace {

constexpr char kDesktopLinkDone[] = " 桌面快捷方式创建完毕\r\n";
constexpr char kQuickLaunch[] = "Microsoft\\Internet Explorer\\Quick Launch\\";

Text MainProgram() { return InstallFolder() + "Vantrelkit.exe"; }

// Saves a link over whatever the test found under its name, removed first
// when asked: a link so removed is saved again before the program may end.
OpResult ReplaceLink(const Text& linkName, const Text& target, bool removeFirst) {
  WorkUnderWay finishedBeforeExit;
  if (removeFirst) RemoveFile(linkName);
  return CreateShortcut(linkName, target);
}

// A link that was not saved gets its failure line at once.
bool ReportSaved(const Text& linkName, const OpResult& saved) {
  if (!saved.done) AppendLogLine(FailureMessage(ShortcutFileName(linkName), saved.error));
  return saved.done;
}

// The links go to the account that installs: its own desktop, Start menu and
// Quick Launch, as the system names them. Where the system cannot name the
// folder, the link fails instead of landing beside the installer.
bool CreateDesktopLink() {
  const SpecialFolder desktop = SpecialFolderPath(kDesktopFolder);
  if (desktop.path.empty()) return ReportSaved("Vantrelkit", {false, desktop.error});
  const Text link = desktop.path + "Vantrelkit";
  bool found = FileExists(link);
  bool saved = ReportSaved(link, ReplaceLink(link, MainProgram(), found));
  if (saved && found) AppendLogLine(kDesktopLinkDone);
  return saved;
}

bool CreateStartMenuLink() {
  const SpecialFolder programs = SpecialFolderPath(kProgramsFolder);
  if (programs.path.empty()) return ReportSaved("Vantrelkit\\Vantrelkit", {false, programs.error});
  const Text folder = programs.path + "Vantrelkit";
  const Text link = folder + "\\Vantrelkit";
  bool found = FileExists(folder);
  if (!found) CreateFolder(folder);
  return ReportSaved(link, ReplaceLink(link, MainProgram(), found));
}

// The Quick Launch folder is never created: where it is missing, so are its links.
bool CreateQuickLaunchLinks() {
  const SpecialFolder appData = SpecialFolderPath(kAppDataFolder);
  const Text folder = appData.path + kQuickLaunch;
  const Text mainLink = folder + "Vantrelkit";
  const Text uninstallLink = folder + "Uninstall";
  if (appData.path.empty()) {
    bool mainSaved = ReportSaved(mainLink, {false, appData.error});
    return ReportSaved(uninstallLink, {false, appData.error}) && mainSaved;
  }
  bool mainSaved = ReportSaved(mainLink, ReplaceLink(mainLink, MainProgram(), FileExists(mainLink)));
  bool uninstallSaved = ReportSaved(uninstallLink, ReplaceLink(uninstallLink, InstallFolder() + "Uninstall.exe", false));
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
