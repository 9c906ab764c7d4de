// The fixture every scenario runs in: a scenario folder under C:\e2e\ that
// holds a copy of the installer, the installer started from it, and a clean
// machine before and after.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exit_confirm_window.h"
#include "installer_process.h"
#include "installer_window.h"

// Stops a scenario whose next step cannot go on; GoogleTest reports the text.
void Require(bool condition, const std::string& what);

class InstallerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // C:\e2e\<suite>-<test>\ : the installer's folder in this scenario.
  const std::wstring& ScenarioFolder() const { return scenarioFolder_; }
  void WriteIniRecord(const std::wstring& content);

  // Starts the copy of the installer and waits for its main window.
  void StartInstaller(const std::wstring& currentFolder = L"");
  InstallerProcess& Installer() { return *installer_; }
  DWORD WaitForExitCode();

  HWND MainWindow() const { return mainWindow_; }
  HWND Control(InstallerControl control) const;
  std::wstring Text(InstallerControl control) const;
  bool Shown(InstallerControl control) const;
  bool Enabled(InstallerControl control) const;
  bool Ticked(InstallerControl control) const;

  // The confirmation window, once it is up; nullptr when it did not come.
  HWND WaitForConfirmation();
  bool ConfirmationIsUp() const;
  HWND ConfirmControl(ExitConfirmControl control) const;

  void Click(InstallerControl control) const;
  void Click(ExitConfirmControl control) const;
  // Caption buttons the frame paints, counted from the right edge: the close
  // image is 39 wide, the others 28, all 20 high from the top edge.
  void ClickCaptionButton(HWND window, int positionFromRight) const;
  // A key for the installer's active window, which a person would have
  // clicked first if it were not active.
  void PressKeyInInstaller(WORD virtualKey) const;
  // Sets a check box by clicking it when it is not as wanted.
  void SetTick(InstallerControl checkBox, bool ticked) const;

  void Screenshot(const std::wstring& state);

  // The page flow up to the running install, and its end.
  void AgreeAndGoToFolderPage();
  void StartInstallFromFolderPage();
  void WaitForInstallEnd();
  void InstallWithShortcuts(bool withShortcuts);
  void GoToFinishPage();

  // The log box's messages, each line's date-time text taken off.
  std::vector<std::wstring> LogMessages() const;
  void ExpectLog(const std::vector<std::wstring>& expected) const;

  // The folder dialog of the browse button: a folder chosen with OK, or cancelled.
  void ChooseFolderInDialog(const std::wstring& folder);
  void CancelFolderDialog();

  // The Quick Launch folder, which a fresh Wine prefix lacks.
  void MakeQuickLaunchFolder() const;

 private:
  std::wstring scenarioFolder_;
  std::unique_ptr<InstallerProcess> installer_;
  HWND mainWindow_ = nullptr;
  HWND OpenFolderDialog();
  void CloseFolderDialog(HWND dialog, int buttonId);

  int screenshotCount_ = 0;
};

constexpr int kMainCloseButton = 0;
constexpr int kMainMinimiseButton = 1;
constexpr int kConfirmCloseButton = 0;
