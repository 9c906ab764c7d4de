#include "page_flow.h"

#include "install_folder.h"
#include "install_start.h"
#include "installer_window.h"
#include "run_program.h"
#include "runtime.h"

using enum InstallerControl;

// The next button may be used only while the licence is agreed to.
void OnAgreeChanged() { SetDisabled(NextButton, !IsTicked(AgreeCheck)); }

// From the licence page on to the folder page; from the folder page into the install.
void OnNextClicked() {
  if (IsShown(LicencePage))
    ShowFolderPage();
  else
    StartInstall();
}

void ShowFolderPage() {
  Hide(LicencePage);
  Show(FolderPage);
}

void ShowFinishPage() {
  Hide(ProgressLogBox);
  Hide(BusyPicture);
  WriteUnitProperty(Of(BusyPicture), NumberProperty::AnimationRunning, 0);
  Show(FinishPage);
  Hide(ExitButton);
  Show(DoneButton);
  Hide(SecondNextButton);
}

// Starts the installed main program when asked to, then ends the installer
// whether or not it could be started.
void OnDoneClicked() {
  if (IsTicked(RunAfterFinishCheck)) RunProgram(InstallFolder() + "Vantrelkit.exe");
  EndProgram(0);
}
