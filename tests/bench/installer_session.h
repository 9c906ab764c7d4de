// The installer from the build, worked as a person works it up to the end of
// an install, with the moments the benchmark times. A step that cannot be
// taken throws CannotMeasure (cannot_measure.h).
#pragma once

#include <windows.h>

#include <string>

#include "installer_process.h"
#include "stopwatch.h"

class InstallerSession {
 public:
  // Starts the installer in that current folder and waits for its main window.
  explicit InstallerSession(const std::wstring& currentFolder);

  HWND MainWindow() const { return mainWindow_; }
  HANDLE Process() const { return process_.Handle(); }

  // Agrees to the licence and goes on to the folder page.
  void GoToFolderPage();
  // The click on next on the folder page that starts the install.
  void ClickNext();
  // When the log box first holds text, then when the second next button
  // shows, in ms on that clock, seen within 5 ms.
  double WaitForLogText(const Stopwatch& clock) const;
  double WaitForSecondNext(const Stopwatch& clock) const;
  // What the progress log box holds.
  std::wstring LogText() const;

 private:
  InstallerProcess process_;
  HWND mainWindow_ = nullptr;
};
