#include "install_sequence.h"

#include "file_ops.h"
#include "install_folder.h"
#include "installer_window.h"
#include "payload_steps.h"
#include "program_state.h"
#include "progress_log.h"
#include "shortcuts.h"

using enum InstallerControl;

namespace {

void ShowWindowNormally() {
  WriteUnitProperty(kInstallerWindowItself, NumberProperty::ShowState, static_cast<int>(ShowState::Normal));
}

}  // namespace

void RunInstallSequence() {
  InstallStarted = 1;
  OpResult folderMade = CreateFolder(InstallFolder());
  Hide(NextButton);
  OpResult recorded = RecordInstallFolder();
  SetDisabled(ExitButton, true);
  ShowWindowNormally();
  Show(ProgressLogBox);
  AppendLogLine(" 开始安装...\r\n");
  AppendLogLine(" 创建目录" + InstallFolder() + "\r\n");

  bool everythingInPlace = true;
  if (!FolderExists(InstallFolder())) {
    AppendLogLine(FailureMessage(InstallFolder(), folderMade.error));
    everythingInPlace = false;
  }
  if (!recorded.done) {
    AppendLogLine(FailureMessage(InstallFolderRecord.file, recorded.error));
    everythingInPlace = false;
  }

  for (const PayloadStep& step : PayloadCatalogue)
    if (!RunPayloadStep(step)) everythingInPlace = false;

  if (IsTicked(ShortcutsCheck) && !CreateShortcuts()) everythingInPlace = false;

  if (!everythingInPlace)
    WriteUnitProperty(Of(FinishLabel), TextProperty::Content, "Vantrelkit安装未完成，部分文件写出失败");
  Hide(NextButton);
  Show(SecondNextButton);
  ShowWindowNormally();
}
