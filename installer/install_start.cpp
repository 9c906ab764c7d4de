#include "install_start.h"

#include "install_sequence.h"
#include "installer_window.h"
#include "threads.h"

using enum InstallerControl;

namespace {
// The next button stays usable until the worker hides it, and events are
// handled during the wait below: only the first click may start the install.
bool gInstallRequested = false;
}  // namespace

void StartInstall() {
  if (gInstallRequested) return;
  gInstallRequested = true;
  Hide(ExitButton);
  Hide(FolderPage);
  Show(BusyPicture);
  WriteUnitProperty(Of(BusyPicture), NumberProperty::AnimationRunning, 1);
  DelayProcessingEvents(500);
  StartThread(InstallThreadMain);
}

// The links are made on this thread, so it needs COM of its own.
void InstallThreadMain() {
  ComApartment com;
  RunInstallSequence();
}
